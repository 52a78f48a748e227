#pragma once
// A network object: the address of remote calls on one object of every member's
// scene. Scene objects carry a fixed id and belong to the room's host; objects
// made by a creation function belong to their creator.
#include <functional>
#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/net/net_types.h"

namespace qb::net {

class Network;

class NetworkObject : public ComponentOf<NetworkObject> {
public:
    std::uint32_t id = 0;

    NetworkObject() = default;
    // A copy is a new object: its handlers come from its own components.
    NetworkObject(const NetworkObject& o) : ComponentOf(o), id(o.id) {}

    using Handler = std::function<void(const Call&)>;
    // A handler by name or number, the argument types it takes, and who may call it.
    void on(const std::string& method, std::vector<ValueType> signature, From from, Handler h);
    void on(std::uint32_t number, std::vector<ValueType> signature, From from, Handler h);

    void send(const std::string& method, Target target, std::vector<Value> args = {});
    void sendTo(const std::string& method, int player, std::vector<Value> args = {});
    // By number; a quick send may be lost.
    void send(std::uint32_t number, Target target, std::vector<Value> args, bool quick);

    int owner() const;
    bool isMine() const;
    // Runs the handler of a call when its arguments and sender fit; false when dropped.
    bool deliver(const Call& call);

    void onCreate() override;
    void onDestroy() override;

private:
    friend class Network;
    struct Entry {
        std::vector<ValueType> signature;
        From from;
        Handler handler;
    };
    bool run(const Entry& e, const Call& call, const std::string& what);
    Network* network() const;

    int createdOwner_ = 0;  // 0: a scene object
    bool registered_ = false;
    std::map<std::string, Entry, std::less<>> byName_;
    std::map<std::uint32_t, Entry> byNumber_;
};

}  // namespace qb::net
