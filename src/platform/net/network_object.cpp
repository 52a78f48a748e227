/*
 * Connects one object's handlers to the network. on() fills two tables, by name and by number;
 * Network hands an incoming or local call to deliver(), which picks the entry, and run() checks
 * arguments and sender before the handler runs. Outgoing calls pass to Network under this object's
 * id, and do nothing when the engine has no Network.
 */
#include "platform/net/network_object.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/network.h"

namespace qb::net {

Network* NetworkObject::network() const { return engine().findSystem<Network>(); }

void NetworkObject::on(const std::string& method, std::vector<ValueType> signature, From from, Handler h) {
    // Registering the same name again replaces the earlier handler.
    byName_[method] = Entry{std::move(signature), from, std::move(h)};
}

void NetworkObject::on(std::uint32_t number, std::vector<ValueType> signature, From from, Handler h) {
    byNumber_[number] = Entry{std::move(signature), from, std::move(h)};
}

void NetworkObject::send(const std::string& method, Target target, std::vector<Value> args) {
    // The number 0 is only a filler: deliver() looks at the number when the name is empty.
    if (Network* n = network()) n->send(id, method, 0, target, 0, std::move(args), false);
}

void NetworkObject::sendTo(const std::string& method, int player, std::vector<Value> args) {
    if (Network* n = network()) n->send(id, method, 0, Target::Player, player, std::move(args), false);
}

void NetworkObject::send(std::uint32_t number, Target target, std::vector<Value> args, bool quick) {
    if (Network* n = network()) n->send(id, {}, number, target, 0, std::move(args), quick);
}

int NetworkObject::owner() const {
    if (createdOwner_) return createdOwner_;
    Network* n = network();
    // A scene object has no fixed owner, so its ownership moves whenever the host changes.
    return n ? n->hostId() : 0;
}

bool NetworkObject::isMine() const {
    Network* n = network();
    if (!n) return true;
    // Outside a room there is no host to compare with: scene objects count as this device's,
    // created ones do not.
    if (!n->isInRoom()) return createdOwner_ == 0;
    return owner() == n->playerId();
}

bool NetworkObject::run(const Entry& e, const Call& call, const std::string& what) {
    if (call.args.size() != e.signature.size()) {
        log::warning("network: {} came with {} arguments, not {}", what, call.args.size(),
                     e.signature.size());
        return false;
    }
    // Matching types let handlers read arguments with i(), f() and the like without std::get
    // throwing; the count check above keeps the index in range.
    for (std::size_t k = 0; k < e.signature.size(); ++k)
        if (typeOf(call.args[k]) != e.signature[k]) {
            log::warning("network: {} came with a wrong argument type at {}", what, k);
            return false;
        }
    Network* n = network();
    // Sender rules apply only in a room; outside one, Network::send() runs calls locally and there
    // is no host to check against.
    bool inRoom = n && n->isInRoom();
    if (inRoom && e.from == From::Host && call.sender != n->hostId()) {
        log::warning("network: {} from player {}, who does not host, dropped", what, call.sender);
        return false;
    }
    if (inRoom && e.from == From::Owner && call.sender != owner()) {
        log::warning("network: {} from player {}, who does not own the object, dropped", what, call.sender);
        return false;
    }
    bool ok = true;
    object().scene().guarded(*this, what.c_str(), [&] { e.handler(call); });
    return ok;
}

bool NetworkObject::deliver(const Call& call) {
    if (!call.method.empty()) {
        auto it = byName_.find(call.method);
        if (it == byName_.end()) {
            log::warning("network: no call named {} on object {}", call.method, id);
            return false;
        }
        return run(it->second, call, call.method);
    }
    auto it = byNumber_.find(call.number);
    if (it == byNumber_.end()) {
        log::warning("network: no call number {} on object {}", call.number, id);
        return false;
    }
    return run(it->second, call, "call " + std::to_string(call.number));
}

void NetworkObject::onCreate() {
    // With id 0 this registers nothing; Network::spawn() assigns the id and registers the object
    // afterwards.
    if (Network* n = network()) n->registerObject(*this);
}

void NetworkObject::onDestroy() {
    if (Network* n = network()) n->unregisterObject(*this);
}

}  // namespace qb::net
