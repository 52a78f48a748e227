// Web requests against servers on loopback: well-behaved and hostile ones.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/http/http.h"
#include "platform/http/json_answer.h"
#include "platform/http/md5.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

// A listening socket on a free loopback port; it never accepts, so a client
// connects and then hears nothing.
struct SilentListener {
    int fd = -1, port = 0;
    SilentListener() {
        // The port is left at 0 by the zeroed address, so bind lets the kernel pick a free one and
        // getsockname reads the choice back. The address and port travel in network byte order,
        // hence htonl and ntohs.
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        // Once the socket listens, the kernel completes connections into the backlog by itself, so
        // a client's connect succeeds although accept is never called.
        listen(fd, 4);
        socklen_t n = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
    }
    ~SilentListener() { close(fd); }
};

int closedPort() {
    SilentListener l;
    return l.port;  // closed again when `l` goes
}

// A server that answers every GET with the body the test chose.
struct CannedServer {
    httplib::Server http;
    std::thread thread;
    int port = 0;
    std::string body;
    std::string lastTarget;
    explicit CannedServer(std::string b) : body(std::move(b)) {
        // One request per connection: no worker lingers on an idle connection waiting for a second
        // request, which would hold up the join in stop().
        http.set_keep_alive_max_count(1);
        http.set_keep_alive_timeout(1);
        http.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            // This runs on a server thread; the tests read lastTarget only once the request is
            // done.
            lastTarget = req.target;
            res.set_content(body, "application/json");
        });
        // Binding comes before the thread starts, so the port is known here, while
        // listen_after_bind blocks its own thread until stop().
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    ~CannedServer() { stop(); }
    void stop() {
        http.stop();
        // Joined before the members go, since the thread uses this object and destroying a
        // joinable std::thread ends the program. The check lets the destructor follow an explicit
        // stop().
        if (thread.joinable()) thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/x"; }
};

struct Client {
    testing::BareEngine bare;
    // Initialised through bare, which therefore has to stay declared above it.
    Http& http = bare.engine->addSystem<Http>();
    // Polls until the request is done or about two seconds went by.
    bool settle(const HttpHandle& r) {
        for (int i = 0; i < 400 && !r->done(); ++i) http.pollFor(5);
        // True means finished, not successful: a failed request is done too, so callers look at
        // error() separately.
        return r->done();
    }
};

TEST(WebTransport, AGetBringsItsBodyAndItsTargetAsSent) {
    CannedServer server(R"({"status":1,"users":[["7","CPU Rookie","880"]]})");
    Client c;
    // Only the hash value is encoded; encoding the whole path would also escape its slashes, & and
    // =.
    auto r = c.http.get("http://127.0.0.1:" + std::to_string(server.port) +
                        "/games/Quarnball/import/getUsers&hash=" + urlEncode("ab c"));
    ASSERT_TRUE(c.settle(r));
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(server.lastTarget, "/games/Quarnball/import/getUsers&hash=ab%20c");
    auto j = json::parse(r->body());
    ASSERT_TRUE(j);
    EXPECT_EQ(json::integer(*j, "status"), 1);
    EXPECT_EQ(json::text((*j)["users"][0][2]), "880");
}

TEST(WebTransport, HostileServersEndInAFailureAndNeverInAnAnswer) {
    // The brackets balance, 5000 opened and 5000 closed, so this is well-formed JSON and only its
    // depth can make the parser refuse it.
    std::string deep(5000, '[');
    deep += std::string(5000, ']');
    struct Case {
        const char* what;
        std::string body;
        bool transportFails;  // else the body arrives and must not parse as an answer
    };
    const Case cases[] = {
        {"empty body", "", false},
        {"rubbish", "<html>502 Bad Gateway</html>", false},
        {"cut-off JSON", R"({"status":1,"users":[)", false},
        {"deeply nested", deep, false},
        {"huge", std::string(Http::kAnswerLimit + 10, ' '), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CannedServer server(k.body);
        Client c;
        auto r = c.http.get(server.url());
        ASSERT_TRUE(c.settle(r));
        if (k.transportFails) {
            EXPECT_EQ(r->error(), "answer too large");
            EXPECT_TRUE(r->body().empty());
        } else {
            // Rubbish delivered properly is no transport error; it is the parser that has to turn
            // it down.
            EXPECT_EQ(r->error(), "");
            EXPECT_FALSE(json::parse(r->body()));
        }
    }
}

TEST(WebTransport, RefusedStalledAndVanishedServers) {
    Client c;
    auto refused = c.http.get("http://127.0.0.1:" + std::to_string(closedPort()) + "/x");
    ASSERT_TRUE(c.settle(refused));
    EXPECT_NE(refused->error(), "");

    SilentListener silent;
    auto stalled = c.http.get("http://127.0.0.1:" + std::to_string(silent.port) + "/x");
    EXPECT_FALSE(c.settle(stalled));  // still waiting: the caller's own time-out decides
    c.http.release(stalled);
    // Zero also covers the refused request above, which finished without being released.
    EXPECT_EQ(c.http.inFlight(), 0u);

    // Held by pointer so that the server can go in mid-test; the address is copied out first
    // because it is needed afterwards.
    auto server = std::make_unique<CannedServer>(R"({"status":1})");
    std::string url = server->url();
    auto first = c.http.get(url);
    ASSERT_TRUE(c.settle(first));
    EXPECT_EQ(first->error(), "");
    server.reset();
    auto gone = c.http.get(url);
    ASSERT_TRUE(c.settle(gone));
    EXPECT_NE(gone->error(), "");
}

TEST(WebTransport, OnlyWebAddressesAreFetched) {
    Client c;
    for (const char* a : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "javascript:alert(1)"}) {
        auto r = c.http.get(a);
        // Checked without settle(): a refused scheme is done as soon as get() returns, with no
        // polling.
        EXPECT_TRUE(r->done()) << a;
        EXPECT_EQ(r->error(), "not a web address") << a;
    }
    EXPECT_EQ(c.http.inFlight(), 0u);
}

TEST(WebTransport, AnswerMembersAreReadByTheirTypes) {
    auto j = json::parse(R"({"status":"1","score":"1025","n":7,"f":1.5,"bad":"12x","list":[1]})");
    ASSERT_TRUE(j);
    EXPECT_FALSE(json::integer(*j, "status"));  // a text is not a JSON integer
    // decimal() reads digits held in a text, yet rejects "12x" below as a whole instead of
    // stopping at 12.
    EXPECT_EQ(json::decimal(*j, "score"), 1025);
    EXPECT_EQ(json::text(*j, "n"), "7");
    EXPECT_FALSE(json::decimal(*j, "bad"));
    EXPECT_FALSE(json::text(*j, "list"));
    EXPECT_FALSE(json::text(*j, "missing"));
    // Asking an array for a named member yields nothing.
    EXPECT_FALSE(json::integer(json::Value::array(), "status"));
}

TEST(WebTransport, EncodingAndDigests) {
    // The ç is two bytes in UTF-8, C3 A7, and each is escaped on its own; the percent sign becomes
    // %25 so that it can't pass for an escape.
    EXPECT_EQ(urlEncode("a&b=ç %"), "a%26b%3D%C3%A7%20%25");
    EXPECT_EQ(urlEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("123456"), "e10adc3949ba59abbe56e057f20f883e");
    // The device hash: 32 characters of digest(s) + digest(reverse s) from the window's start.
    std::string both = md5Hex("123456") + md5Hex("654321");
    // From 16, the window takes the last 16 characters of the first digest and the first 16 of the
    // second.
    EXPECT_EQ(deviceHash("123456", 16), both.substr(16, 32));
    EXPECT_EQ(deviceHash("123456", 0), md5Hex("123456"));
    EXPECT_NE(deviceHash("7_123456", 16), deviceHash("123456", 16));
}

}  // namespace
}  // namespace qb
