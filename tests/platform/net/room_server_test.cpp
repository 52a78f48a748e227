// Rooms, calls and objects between devices through a real server on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "platform/core/log.h"
#include "platform/net/network.h"
#include "platform/net/network_object.h"
#include "platform/net/network_view.h"
#include "platform/net/room_server.h"
#include "platform/net/wire_values.h"
#include "support/engine_fixture.h"

namespace qb::net {
namespace {

// One device: an engine with the network package, a lobby scene and an arena
// whose object "Game" (id 1) takes the test's calls.
struct Device {
    // The lambdas below capture this, so a Device must stay at one address; the fixture hands it
    // out in a unique_ptr for that. The creators are registered before any room is joined, so they
    // are ready when another member's object has to be built here.
    explicit Device(const std::string& name) {
        bare.registry.add("Arena", 1, [this](Scene& s) {
            Object& game = s.create("Game");
            auto& no = game.add<NetworkObject>();
            // The same fixed id on every device lets a call sent from one Game find its
            // counterpart on the others.
            no.id = 1;
            gameObject = no;
        });
        net = &bare.engine->addSystem<Network>();
        net->setPlayerName(name);
        net->registerCreator("Plain", [this](const CreatedObject& o) -> Object* {
            Object& made = bare.scene().create(o.prefab);
            // Without arguments the object is placed at the origin; a first argument that is not a
            // Vec3 makes std::get throw.
            made.setPosition(o.args.empty() ? Vec3(0) : std::get<Vec3>(o.args[0]));
            return &made;
        });
        // A crate whose transform its owner streams, with the sync kind of its first argument.
        net->registerCreator("Viewed", [this](const CreatedObject& o) -> Object* {
            Object& made = bare.scene().create(o.prefab);
            made.add<NetworkObject>();
            made.add<NetworkView>().syncType =
                static_cast<NetworkView::SyncType>(std::get<std::int32_t>(o.args[0]));
            return &made;
        });
        net->joinedRoom.add([this](int, bool ok, const std::string& why) {
            if (!ok) refusal = why;
            // gameObject is set by the arena's setup, so without a loaded arena there is nothing
            // to attach handlers to and ready stays false.
            if (!ok || !gameObject) return;
            ready = true;
            gameObject->on("Say", {ValueType::Text}, From::Anyone, [this](const Call& c) {
                heard.push_back(std::to_string(c.sender) + ":" + c.s(0));
            });
            // Adds up instead of overwriting, so a call that should have been dropped still shows
            // in the total after a later valid one.
            gameObject->on("HostSays", {ValueType::Int}, From::Host,
                           [this](const Call& c) { hostSaid += c.i(0); });
        });
    }
    void frame() { bare.frames(1); }
    NetworkObject& game() { return *gameObject; }

    testing::BareEngine bare;
    // Points at the system that the engine in bare holds; it is not owned here.
    Network* net = nullptr;
    Ref<NetworkObject> gameObject;
    std::vector<std::string> heard;
    std::string refusal;
    int hostSaid = 0;
    bool ready = false;  // joined, with the arena's handlers in place
};

struct Rooms : ::testing::Test {
    void SetUp() override {
        ServerOptions o;
        // Port 0 lets the operating system pick a free port, so tests do not collide with other
        // programs. The real numbers are read back from port() and lobbyPort().
        o.port = 0;
        o.lobbyPort = 0;
        ASSERT_TRUE(server.start(o));
    }
    std::unique_ptr<Device> device(const std::string& name) {
        auto d = std::make_unique<Device>(name);
        d->net->connect("127.0.0.1", server.port());
        // Only a raw pointer is kept, for run() to drive. The caller owns the device and must keep
        // it alive until the last run() of the test.
        devices.push_back(d.get());
        run([&] { return d->net->isConnected(); });
        EXPECT_TRUE(d->net->isConnected());
        return d;
    }
    // Runs one frame on every device per round until done() holds, since nothing is sent or
    // received on a device whose frames stand still. done() is evaluated once more for the result,
    // so it must bear being called again after it has succeeded. 5000 rounds sleep for at least
    // 2.5 s in total. A predicate that never holds simply runs the given number of rounds.
    template <class F>
    bool run(F&& done, int frames = 5000) {
        // Each round gives the server's thread a moment; the bound is on rounds, not on time.
        for (int i = 0; i < frames && !done(); ++i) {
            for (Device* d : devices) d->frame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    int onlyRoom(Device& d) {
        std::vector<RoomInfo> rooms;
        bool answered = false;
        d.net->requestRoomList([&](const std::vector<RoomInfo>& r) {
            rooms = r;
            answered = true;
        });
        run([&] { return answered; });
        // No room and several rooms both give 0, so a caller can repeat the question until exactly
        // one room is listed.
        return rooms.size() == 1 ? rooms[0].id : 0;
    }
    RoomServer server;
    std::vector<Device*> devices;
};

TEST_F(Rooms, PasswordLimitAndClosingDecideWhoGetsIn) {
    auto host = device("Ann"), wrong = device("Bob"), right = device("Cem"), late = device("Dee");
    // A limit of two: the host and one guest fill the room, and the third device must be turned
    // away.
    host->net->createRoom("Arena", 2, "sesame");
    ASSERT_TRUE(run([&] { return host->ready; }));
    EXPECT_TRUE(host->net->isHosting());
    host->net->setRoomData("Build", "V1_0_1");
    int room = 0;
    // Each round asks the server for a fresh list, because the room may not be listed yet at the
    // first attempt. The assignment keeps the id for the joins below.
    run([&] { return (room = onlyRoom(*wrong)) != 0; });
    ASSERT_NE(room, 0);

    wrong->net->joinRoom(room, "open sesame");
    ASSERT_TRUE(run([&] { return !wrong->refusal.empty(); }));
    EXPECT_FALSE(wrong->net->isInRoom());

    right->net->joinRoom(room, "sesame");
    ASSERT_TRUE(run([&] { return right->ready; }));
    EXPECT_EQ(right->bare.scene().name(), "Arena");  // the room's level loads on the joiner
    // The value was set before this device joined, so it has to arrive with the join.
    EXPECT_EQ(right->net->room().data.at("Build"), "V1_0_1");
    EXPECT_TRUE(right->net->room().hasPassword);

    // The refused device took up no place; the room is full because of the host and the guest with
    // the right password.
    late->net->joinRoom(room, "sesame");
    ASSERT_TRUE(run([&] { return !late->refusal.empty(); }));
    EXPECT_EQ(late->refusal, "The room is full.");

    // A client cannot set room data or close the room; the host can close it.
    right->net->setRoomData("Build", "forged");
    right->net->closeRoom();
    host->net->closeRoom();
    // Leaving frees a place, so the refusal further down can only come from the closing and not
    // from the limit.
    right->net->leaveRoom();
    ASSERT_TRUE(run([&] { return !right->net->isInRoom(); }));
    // Starts with a dummy entry so that an empty list can only mean the answer has come. An empty
    // vector would end the wait at once.
    std::vector<RoomInfo> listed{RoomInfo{}};
    late->net->requestRoomList([&](const std::vector<RoomInfo>& r) { listed = r; });
    run([&] { return listed.empty(); });
    EXPECT_TRUE(listed.empty()) << "a closed room is not listed";
    // Still holds the refusal for the full room, which would satisfy the next wait before any
    // answer.
    late->refusal.clear();
    late->net->joinRoom(room, "sesame");
    ASSERT_TRUE(run([&] { return !late->refusal.empty(); }));
    EXPECT_EQ(late->refusal, "The room is closed.");
    // The guest's "forged" value must not have replaced the host's.
    EXPECT_EQ(host->net->room().data.at("Build"), "V1_0_1");
}

TEST_F(Rooms, CallsCarryTheirSenderAndHostOnlyCallsComeOnlyFromTheHost) {
    auto a = device("Ann"), b = device("Bob"), c = device("Cem");
    a->net->createRoom("Arena", 3, "");
    ASSERT_TRUE(run([&] { return a->ready; }));
    int room = a->net->roomId();
    b->net->joinRoom(room, "");
    c->net->joinRoom(room, "");
    // Waits for the host to count three players as well, so that its calls go out to a complete
    // room.
    ASSERT_TRUE(run([&] { return b->ready && c->ready && a->net->players().size() == 3; }));

    b->game().send("Say", Target::All, {std::string("hi")});
    c->game().sendTo("Say", a->net->playerId(), {std::string("psst")});
    b->game().send("HostSays", Target::All, {5});  // not the host: every receiver drops it
    // Others leaves out the sender, so the host's own total stays at 0. Any device that had
    // accepted the 5 would show it in its total, for example 12 instead of 7.
    a->game().send("HostSays", Target::Others, {7});
    ASSERT_TRUE(run([&] { return a->heard.size() == 2 && c->hostSaid == 7; }));
    std::string bid = std::to_string(b->net->playerId()), cid = std::to_string(c->net->playerId());
    EXPECT_EQ(a->heard, (std::vector<std::string>{bid + ":hi", cid + ":psst"}));
    EXPECT_EQ(b->heard, (std::vector<std::string>{bid + ":hi"}));  // All runs on the sender at once
    EXPECT_EQ(c->heard, (std::vector<std::string>{bid + ":hi"}));
    EXPECT_EQ(a->hostSaid, 0);
    EXPECT_EQ(b->hostSaid, 7);
    EXPECT_EQ(c->hostSaid, 7);
    // A call whose arguments do not fit the handler is dropped.
    b->game().send("Say", Target::Others, {3});
    // A valid call sent right after the bad one. When it arrives as c's second entry, the bad one
    // has left no trace.
    b->game().send("Say", Target::Others, {std::string("after")});
    ASSERT_TRUE(run([&] { return c->heard.size() == 2; }));
    EXPECT_EQ(c->heard.back(), bid + ":after");

    // The host leaves: the next member in join order hosts, and host-only calls follow him.
    int bId = b->net->playerId();
    a->net->leaveRoom();
    // Both views matter: b has to know that it hosts, and c has to accept b as the host, or it
    // would drop the next call.
    ASSERT_TRUE(run([&] { return c->net->hostId() == bId && b->net->isHosting(); }));
    b->game().send("HostSays", Target::Others, {100});
    // The earlier 7 plus the 100 from the new host.
    ASSERT_TRUE(run([&] { return c->hostSaid == 107; }));
}

TEST_F(Rooms, CreatedObjectsAppearOnEveryMemberAndGoWithTheirOwner) {
    auto a = device("Ann"), b = device("Bob");
    a->net->createRoom("Arena", 2, "");
    ASSERT_TRUE(run([&] { return a->ready; }));
    b->net->joinRoom(a->net->roomId(), "");
    ASSERT_TRUE(run([&] { return b->ready && a->net->players().size() == 2; }));
    // The creator's name, the prefab name and the arguments are all that the other members need to
    // build their own copy. The id is returned at once, and 0 would mean that nothing was created.
    std::uint32_t id = b->net->createObject("Plain", "Crate", {Vec3(1, 2, 3)});
    ASSERT_NE(id, 0u);
    // The copies appear at different times, so the wait covers both sides before either is used.
    ASSERT_TRUE(run([&] { return a->net->object(id) && b->net->object(id); }));
    EXPECT_EQ(a->net->object(id)->owner(), b->net->playerId());
    EXPECT_TRUE(b->net->object(id)->isMine());
    EXPECT_FALSE(a->net->object(id)->isMine());
    EXPECT_EQ(a->net->object(id)->object().position(), Vec3(1, 2, 3));
    b->net->leaveRoom();
    ASSERT_TRUE(run([&] { return !a->net->object(id); }));
    // The object must be gone from the scene too, not just from the network's table.
    EXPECT_EQ(a->bare.scene().find("Crate"), nullptr);
}

TEST_F(Rooms, AViewedObjectsCopiesFollowWhatItsOwnerSyncsAndNothingElse) {
    auto a = device("Ann"), b = device("Bob");
    a->net->createRoom("Arena", 2, "");
    ASSERT_TRUE(run([&] { return a->ready; }));
    b->net->joinRoom(a->net->roomId(), "");
    ASSERT_TRUE(run([&] { return b->ready && a->net->players().size() == 2; }));
    using S = NetworkView::SyncType;
    struct Case {
        S sync;
        // Whether the copy should take on each part. A false is checked as strictly as a true:
        // that part must not reach the owner's value.
        bool position, rotation, scale;
    };
    const Vec3 to{4, -2, 7}, big{2, 2, 2};
    // One radian about y. Against an unturned copy the dot product is cos 0.5, about 0.88, well
    // below the 0.9999 asked for later, so an unsynced rotation cannot pass as a match. The new
    // position and scale differ clearly from the starting values too.
    const Quat turned = glm::angleAxis(1.0f, Vec3(0, 1, 0));
    for (Case c : {Case{S::Position, true, false, false}, Case{S::Rotation, false, true, false},
                   Case{S::Scale, false, false, true}, Case{S::PositionAndRotation, true, true, false},
                   Case{S::All, true, true, true}, Case{S::Nothing, false, false, false}}) {
        // The sync kind travels as an argument, so the creator sets up the owner's object and its
        // copy in the same way. Crates from earlier cases stay in the scene under the same name,
        // which is why objects are fetched by id.
        std::uint32_t id = b->net->createObject("Viewed", "Crate", {static_cast<std::int32_t>(c.sync)});
        ASSERT_TRUE(run([&] { return a->net->object(id) && b->net->object(id); }));
        Object& mine = b->net->object(id)->object();
        Object& copy = a->net->object(id)->object();
        // The predicate never holds, so this runs a fixed 30 rounds and lets the new object settle
        // on both sides before it is moved.
        run([] { return false; }, 30);
        mine.setPosition(to);
        mine.setRotation(turned);
        mine.setLocalScale(big);
        // There is no event to wait for, since some cases expect that nothing arrives. A fixed
        // number of rounds gives every case the same chance to sync.
        run([] { return false; }, 120);
        int k = static_cast<int>(c.sync);
        EXPECT_EQ(glm::length(copy.position() - to) < 0.01f, c.position) << k;
        // The absolute value treats q and -q as the same rotation. The bound allows a difference
        // of about 1.6 degrees.
        EXPECT_EQ(std::abs(glm::dot(copy.rotation(), turned)) > 0.9999f, c.rotation) << k;
        EXPECT_EQ(glm::length(copy.localScale() - big) < 0.01f, c.scale) << k;
    }
}

// A raw connection on loopback, for bytes no client would send.
struct RawPeer {
    explicit RawPeer(int port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    // The peer owns its descriptor, so it must not be copied: the second destructor would close
    // the same number again.
    ~RawPeer() { ::close(fd); }
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test process. The result is ignored because closedByServer() gives the
    // verdict.
    void write(const std::string& bytes) { (void)!::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // True once the server has closed the connection.
    bool closedByServer() {
        char c;
        timeval tv{2, 0};  // a bound on the wait, not a measurement
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        // Bytes the server may still send are read and thrown away. A read of 0 is an orderly
        // close, and a reset counts as closed too, as TCP can send one when a socket is closed
        // with unread data. When the wait runs out, recv() fails with another error and the answer
        // is false.
        for (;;) {
            ssize_t n = ::recv(fd, &c, 1, 0);
            if (n == 0) return true;
            if (n < 0) return errno == ECONNRESET;
        }
    }
    int fd;
    bool connected;
};

TEST_F(Rooms, ABadPeerLosesOnlyItsOwnConnection) {
    auto a = device("Ann"), b = device("Bob");
    a->net->createRoom("Arena", 2, "");
    ASSERT_TRUE(run([&] { return a->ready; }));
    b->net->joinRoom(a->net->roomId(), "");
    ASSERT_TRUE(run([&] { return b->ready && a->net->players().size() == 2; }));

    const std::string oversized = std::string("\xff\xff\xff\x7f", 4) + "x";
    // Wrapped by frame(), so the framing is in order and only the content is bad. The explicit
    // length makes the string independent of any terminator.
    const std::string garbage = frame(std::string("\x0a\xff\xff\xff\xff\xff", 6));
    wire::ClientMessage join;
    join.mutable_join_room()->set_room(a->net->roomId());  // before any greeting
    // A well-formed request; what is wrong is only that nothing was sent before it on this
    // connection.
    const std::string ungreeted = frame(join.SerializeAsString());
    wire::ClientMessage roomCall;
    roomCall.set_leave_room(true);
    // This one is well formed too, but goes to the port that does not serve rooms.
    const std::string onLobbyPort = frame(roomCall.SerializeAsString());
    struct Case {
        const char* what;
        // Refers to the strings above, which live until the end of the test.
        const std::string& bytes;
        bool lobby;
    };
    for (const Case& c :
         {Case{"oversized frame", oversized, false}, Case{"bytes that are no message", garbage, false},
          Case{"a request before greeting", ungreeted, false},
          Case{"a room request on the lobby port", onLobbyPort, true}}) {
        // Every case gets a connection of its own, since the one before has been closed by the
        // server.
        RawPeer bad(c.lobby ? server.lobbyPort() : server.port());
        ASSERT_TRUE(bad.connected) << c.what;
        bad.write(c.bytes);
        EXPECT_TRUE(bad.closedByServer()) << c.what;
    }
    // A call that still travels from a to b shows that the room and both regular connections have
    // survived all the bad peers.
    a->game().send("Say", Target::Others, {std::string("still here")});
    ASSERT_TRUE(run([&] { return b->heard.size() == 1; }));
    EXPECT_TRUE(a->net->isConnected());
    EXPECT_TRUE(b->net->isConnected());
}

}  // namespace
}  // namespace qb::net
