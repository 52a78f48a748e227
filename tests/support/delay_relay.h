/*
 * Accepts loopback connections on a port the system picks and opens a matching connection to the
 * server for each client. Each pair of sockets gets two pipes, one per direction, and each pipe
 * runs a reader and a writer thread joined by a queue of chunks stamped with the time they are
 * due. Destruction runs the other way: the acceptor ends first, then the pipes, and the sockets
 * are closed last.
 */
#pragma once
// A relay on loopback that passes every byte on to a server after a fixed delay,
// each way, as a slow network would.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qb::testing {

class DelayRelay {
public:
    using Clock = std::chrono::steady_clock;

    DelayRelay(int serverPort, std::chrono::milliseconds delay) : server_(serverPort), delay_(delay) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = loopback(0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // On failure port() stays 0 and no acceptor thread starts, which is why the destructor
        // tests joinable().
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 16) != 0)
            return;
        // Port 0 was asked for, so the number really bound has to be read back.
        socklen_t n = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { accept(); });
    }
    ~DelayRelay() {
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        ::close(listener_);
        // With the acceptor joined, nothing else adds to pipes_ or sockets_. Both pipes of a
        // connection use the same two descriptors, so these stay open until every pipe thread has
        // ended.
        for (auto& p : pipes_) p->stop();
        pipes_.clear();
        for (int fd : sockets_) ::close(fd);
    }
    int port() const { return port_; }

private:
    // One direction of one connection: a reader that stamps what arrives and a
    // writer that sends it on once its time has come.
    struct Pipe {
        Pipe(int from, int to, std::chrono::milliseconds delay) : from_(from), to_(to), delay_(delay) {
            reader_ = std::thread([this] { read(); });
            writer_ = std::thread([this] { write(); });
        }
        void stop() {
            {
                // Set under the lock so that a writer between testing its condition and going to
                // sleep cannot miss the wake-up. The shutdowns then release threads blocked in
                // recv or send, without which the joins could hang.
                std::lock_guard lock(m_);
                done_ = true;
            }
            cv_.notify_all();
            ::shutdown(from_, SHUT_RDWR);
            ::shutdown(to_, SHUT_RDWR);
            reader_.join();
            writer_.join();
        }
        void read() {
            char buf[16384];
            for (;;) {
                ssize_t n = ::recv(from_, buf, sizeof buf, 0);
                std::lock_guard lock(m_);
                if (n <= 0) {
                    closed_ = true;
                    cv_.notify_all();
                    return;
                }
                // The delay counts from arrival, so it does not add up over chunks: with 50 ms,
                // chunks read at 0 and 10 ms are due at 50 and 60 ms. One fixed delay also keeps
                // the queue in due order.
                queue_.push_back({Clock::now() + delay_, std::string(buf, static_cast<std::size_t>(n))});
                cv_.notify_all();
            }
        }
        void write() {
            std::unique_lock lock(m_);
            for (;;) {
                cv_.wait(lock, [this] { return done_ || closed_ || !queue_.empty(); });
                if (done_) return;
                if (queue_.empty()) {  // the sender hung up and all it said went on
                    ::shutdown(to_, SHUT_WR);
                    return;
                }
                Clock::time_point due = queue_.front().first;
                // Returns true only when stopping; a wake-up for a newly queued chunk goes back to
                // waiting for the front one's time.
                if (cv_.wait_until(lock, due, [this] { return done_.load(); })) return;
                std::string bytes = std::move(queue_.front().second);
                queue_.pop_front();
                // Sending may block, and the reader must still be able to stamp and queue what
                // arrives meanwhile.
                lock.unlock();
                for (std::size_t sent = 0; sent < bytes.size();) {
                    // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
                    // closed peer into an error return instead of a signal that would end the test
                    // process.
                    ssize_t n = ::send(to_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += static_cast<std::size_t>(n);
                }
                lock.lock();
            }
        }
        int from_, to_;
        std::chrono::milliseconds delay_;
        std::mutex m_;
        std::condition_variable cv_;
        std::deque<std::pair<Clock::time_point, std::string>> queue_;
        std::atomic<bool> done_{false};
        bool closed_ = false;
        std::thread reader_, writer_;
    };

    static sockaddr_in loopback(int port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    void accept() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 20 ms timeout lets the loop notice stop_ when no client comes.
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a = loopback(server_);
            if (::connect(upstream, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(client);
                ::close(upstream);
                continue;
            }
            sockets_.insert(sockets_.end(), {client, upstream});
            // Held by pointer because the threads keep the pipe's address, which must not move
            // when the vector grows.
            pipes_.push_back(std::make_unique<Pipe>(client, upstream, delay_));
            pipes_.push_back(std::make_unique<Pipe>(upstream, client, delay_));
        }
    }

    int server_;
    std::chrono::milliseconds delay_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::unique_ptr<Pipe>> pipes_;  // touched by the acceptor until it is joined
    std::vector<int> sockets_;
};

}  // namespace qb::testing
