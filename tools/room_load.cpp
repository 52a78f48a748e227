/*
 * Starts the room server as a child process, fills its rooms with clients run from one thread, and
 * times numbered, stamped calls from each client to the others in its room. The same load then
 * goes to a bare echo server, which gives a floor to compare with. Both halves go through drive,
 * which queues bytes in outboxes on a schedule while pump sends them and hands arrivals to a
 * callback. Stamps are written and read against one steady clock in this process. The first server
 * has exited before the second starts.
 */
#include "room_load.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/client_session.h"
#include "platform/net/frames.h"

namespace qb::tools {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kLoadCall = 7;

// A child process that serves on one thread and says which port it took.
struct Child {
    // The object owns the process and ends it on destruction. A copy would signal the same pid
    // again, so the start functions fill a Child in place.
    pid_t pid = -1;
    int port = 0;
    ~Child() {
        // Without this check kill would take 0 as the whole process group and -1 as every process
        // it may signal.
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    // The second number in statm is the resident set in pages: 2560 pages of 4096 bytes make 10
    // MiB. An unreadable file gives 0, so ask while the child runs.
    double residentMiB() const {
        std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
        long pages = 0, resident = 0;
        statm >> pages >> resident;
        return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    }
};

void startRoomServer(Child& c, const std::string& exe) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    c.pid = fork();
    if (c.pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(exe.c_str(), exe.c_str(), "--rooms", "0", static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips flushing the stdio buffers copied from the
        // parent.
        _exit(127);
    }
    // The parent must drop its own write end, or a child that dies before printing would give no
    // end of file and fscanf would wait for ever.
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    if (!f || std::fscanf(f, "quarnball-server: rooms on port %d", &c.port) != 1)
        throw std::runtime_error("the room server did not start: " + exe);
    fclose(f);
}

int listenLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 1024) != 0)
        throw std::runtime_error("no echo port");
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
    return fd;
}

// The floor: a server on one thread that sends every byte straight back.
void startEchoServer(Child& c) {
    // Listening before the fork gives the parent the port, and connections made before the child
    // reaches accept wait in the backlog.
    int listener = listenLoopback(c.port);
    c.pid = fork();
    if (c.pid != 0) {
        close(listener);
        return;
    }
    std::vector<pollfd> fds{{listener, POLLIN, 0}};
    char buf[65536];
    for (;;) {
        poll(fds.data(), fds.size(), -1);
        if (fds[0].revents & POLLIN) {
            int s = accept(listener, nullptr, nullptr);
            int one = 1;
            setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            // The new entry has revents 0, so the loop below skips it until poll has looked at it.
            fds.push_back({s, POLLIN, 0});
        }
        for (std::size_t k = 1; k < fds.size(); ++k) {
            if (!(fds[k].revents & POLLIN)) continue;
            ssize_t n = recv(fds[k].fd, buf, sizeof buf, 0);
            if (n <= 0) continue;
            for (ssize_t sent = 0; sent < n;) {
                ssize_t m = send(fds[k].fd, buf + sent, static_cast<std::size_t>(n - sent), MSG_NOSIGNAL);
                if (m <= 0) break;
                sent += m;
            }
        }
    }
}

int connectLoopback(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        throw std::runtime_error("cannot connect");
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Set after connect, which so finishes or fails above. From here on recv and send return at
    // once when they would block, which ends the loops in pump and flush.
    fcntl(fd, F_SETFL, O_NONBLOCK);
    return fd;
}

struct Client {
    int fd = -1;
    net::ClientSession session;
    net::FrameReader echoes{net::kMaxFrameBytes};
    std::string outbox;
    int seq = 0;
    std::map<int, int> lastSeen;  // sender -> the last sequence number heard
};

// Sends what the socket takes now. The rest stays at the front of outbox for the next pump, so the
// byte order holds.
void flush(Client& c) {
    while (!c.outbox.empty()) {
        ssize_t n = send(c.fd, c.outbox.data(), c.outbox.size(), MSG_NOSIGNAL);
        if (n <= 0) return;
        c.outbox.erase(0, static_cast<std::size_t>(n));
    }
}

// Reads what has arrived for every client and hands it to `take`.
template <class F>
void pump(std::vector<Client>& clients, std::vector<pollfd>& fds, F&& take) {
    // fds[k] must belong to clients[k]. Waiting at most 1 ms brings drive back to its schedule
    // even when nothing arrives.
    poll(fds.data(), fds.size(), 1);
    char buf[65536];
    for (std::size_t k = 0; k < clients.size(); ++k) {
        flush(clients[k]);
        if (!(fds[k].revents & POLLIN)) continue;
        for (;;) {
            ssize_t n = recv(clients[k].fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            take(clients[k], buf, static_cast<std::size_t>(n));
        }
    }
}

// Reorders v but keeps its contents, so percentile99 can use the same vector afterwards. An even
// count gives the upper middle value: of 4, the third smallest.
double median(std::vector<float>& v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double percentile99(std::vector<float>& v) {
    if (v.empty()) return 0;
    // Stays inside a vector that is not empty: 200 values give index 198, the 199th smallest, and
    // 1 value gives index 0.
    auto at = v.begin() + static_cast<std::ptrdiff_t>(v.size() * 99 / 100);
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

// Every client sends `rate` loads a second, spread evenly, for `seconds`; `send` makes one.
template <class Send, class Take>
void drive(std::vector<Client>& clients, double rate, double seconds, Send&& sendOne, Take&& take) {
    std::vector<pollfd> fds;
    fds.reserve(clients.size());
    for (Client& c : clients) fds.push_back({c.fd, POLLIN, 0});
    auto start = Clock::now();
    double interval = 1 / rate;
    std::vector<double> next(clients.size());
    // Staggers the first sends over one interval: at 2 a second, 4 clients start at 0, 0.125, 0.25
    // and 0.375 s.
    for (std::size_t k = 0; k < clients.size(); ++k) next[k] = interval * k / clients.size();
    for (;;) {
        double t = std::chrono::duration<double>(Clock::now() - start).count();
        if (t > seconds + 1) break;  // a second more to hear the last ones
        for (std::size_t k = 0; k < clients.size() && t <= seconds; ++k)
            while (next[k] <= t) {
                sendOne(clients[k], start);
                // Steps from the planned time, not from now, so a slow pass is made up by extra
                // sends and the rate holds.
                next[k] += interval;
            }
        pump(clients, fds, take);
    }
}

// An int of microseconds reaches about 2147 s, so a run has to stay below some 35 minutes.
int micros(Clock::time_point start) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

}  // namespace

// perRoom must be at least 1 and clientCount a multiple of it, since the count of lost calls takes
// the rooms to be full.
RoomLoad measureRoomLoad(const std::string& serverExe, int clientCount, int perRoom, double rate,
                         double seconds) {
    RoomLoad r;
    {
        Child server;
        startRoomServer(server, serverExe);
        std::vector<Client> clients(static_cast<std::size_t>(clientCount));
        std::vector<pollfd> fds;
        for (std::size_t k = 0; k < clients.size(); ++k) {
            clients[k].fd = connectLoopback(server.port);
            clients[k].outbox = net::ClientSession::hello("load" + std::to_string(k));
            fds.push_back({clients[k].fd, POLLIN, 0});
        }
        auto session = [](Client& c, const char* b, std::size_t n) {
            c.session.feed(b, n);
            while (auto m = c.session.next()) c.session.apply(*m);
        };
        auto waitFor = [&](auto done) {
            for (auto t = Clock::now(); !done();) {
                pump(clients, fds, session);
                if (Clock::now() - t > std::chrono::seconds(30))
                    throw std::runtime_error("the rooms did not fill");
            }
        };
        waitFor([&] {
            return std::all_of(clients.begin(), clients.end(),
                               [](Client& c) { return c.session.state().me != 0; });
        });
        // The first client of each group opens the room. The others can join only after the reply,
        // because they read the room number from that client's session.
        for (std::size_t k = 0; k < clients.size(); k += static_cast<std::size_t>(perRoom))
            clients[k].outbox += net::ClientSession::createRoom("Bench", perRoom, "");
        waitFor([&] {
            for (std::size_t k = 0; k < clients.size(); k += static_cast<std::size_t>(perRoom))
                if (!clients[k].session.state().room) return false;
            return true;
        });
        for (std::size_t k = 0; k < clients.size(); ++k)
            if (k % static_cast<std::size_t>(perRoom) != 0)
                clients[k].outbox += net::ClientSession::joinRoom(
                    clients[k - k % static_cast<std::size_t>(perRoom)].session.state().room, "");
        waitFor([&] {
            return std::all_of(clients.begin(), clients.end(),
                               [](Client& c) { return c.session.state().room != 0; });
        });

        std::vector<float> latencies;
        long sent = 0, heard = 0;
        Clock::time_point epoch = Clock::now();
        drive(
            clients, rate, seconds,
            [&](Client& c, Clock::time_point) {
                // The stamp is taken when the call is queued, so the latency includes its wait in
                // the outbox. Sequence numbers start at 1.
                c.outbox += net::ClientSession::call(1, {}, kLoadCall, net::Target::Others, 0,
                                                     {++c.seq, micros(epoch)}, false);
                ++sent;
            },
            [&](Client& c, const char* b, std::size_t n) {
                c.session.feed(b, n);
                while (auto m = c.session.next()) {
                    auto* in = std::get_if<net::in::CallIn>(&*m);
                    if (!in || in->call.number != kLoadCall || in->call.args.size() != 2) continue;
                    ++heard;
                    int seq = in->call.i(0);
                    // A sender not heard before gives 0, which fits numbering from 1. Anything but
                    // the next number counts, so hearing 1, 2, 4 adds one at 4.
                    int& last = c.lastSeen[in->call.sender];
                    if (seq != last + 1) ++r.outOfOrder;
                    last = seq;
                    latencies.push_back(static_cast<float>(micros(epoch) - in->call.i(1)) / 1000.0f);
                }
            });
        r.serverMiB = server.residentMiB();
        r.calls = heard;
        // A call is due at the rest of its room: 100 sent in rooms of 4 make 300 to hear, and 290
        // heard leave 10 lost.
        r.lost = sent * (perRoom - 1) - heard;
        r.relayMedianMs = median(latencies);
        r.relayP99Ms = percentile99(latencies);
        for (Client& c : clients) close(c.fd);
    }
    {
        Child echo;
        startEchoServer(echo);
        std::vector<Client> clients(static_cast<std::size_t>(clientCount));
        for (Client& c : clients) c.fd = connectLoopback(echo.port);
        std::vector<float> latencies;
        Clock::time_point epoch = Clock::now();
        // A frame as long as a call of the rooms, bounced straight back.
        std::size_t size =
            net::ClientSession::call(1, {}, kLoadCall, net::Target::Others, 0, {1, 1}, false).size();
        drive(
            clients, rate, seconds,
            [&](Client& c, Clock::time_point) {
                std::string payload(size - 4, '\0');
                int stamp = micros(epoch);
                std::memcpy(payload.data(), &stamp, sizeof stamp);
                c.outbox += net::frame(payload);
            },
            [&](Client& c, const char* b, std::size_t n) {
                c.echoes.feed(b, n);
                std::string payload;
                while (c.echoes.next(payload)) {
                    int stamp = 0;
                    std::memcpy(&stamp, payload.data(), sizeof stamp);
                    latencies.push_back(static_cast<float>(micros(epoch) - stamp) / 1000.0f);
                }
            });
        r.echoMedianMs = median(latencies);
    }
    return r;
}

}  // namespace qb::tools
