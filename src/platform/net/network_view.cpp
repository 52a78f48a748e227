/*
 * Keeps one object's transform in step between the members of a room. Handlers for the numbered
 * calls are set up on creation and store what the owner sent into the cur fields, which the other
 * members then ease towards frame by frame. On the owner the same fields hold a reference pose
 * instead, and moved() compares the live transform with it to decide whether to send. syncType
 * selects the parts compared, sent and eased, so both sides need the same setting.
 */
#include "platform/net/network_view.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/net/network_object.h"

namespace qb::net {
namespace {
constexpr ValueType V = ValueType::Vector, R = ValueType::Rotation;
}  // namespace

void NetworkView::onCreate() {
    auto* n = object().get<NetworkObject>();
    if (!n) return;
    // Builds a handler for one mix of parts. The arguments are packed without gaps, so k advances
    // just for parts that are present: a scale-only call reads its scale at 0, a full call at 2.
    // The type lists below must keep the order in which send() lists its values.
    auto heard = [this](bool p, bool q, bool s) {
        return [this, p, q, s](const Call& c) {
            std::size_t k = 0;
            if (p) curPos = c.v(k++);
            // slerp in onFrame() expects a unit quaternion, so the length is put right on arrival.
            if (q) curRot = glm::normalize(c.q(k++));
            if (s) curScale = c.v(k++);
            heard_ = true;
        };
    };
    n->on(kAll, {V, R, V}, From::Owner, heard(true, true, true));
    n->on(kPositionOnly, {V}, From::Owner, heard(true, false, false));
    n->on(kRotationOnly, {R}, From::Owner, heard(false, true, false));
    n->on(kScaleOnly, {V}, From::Owner, heard(false, false, true));
    n->on(kPositionAndRotation, {V, R}, From::Owner, heard(true, true, false));
}

void NetworkView::capture() {
    // Must run before the countdown touches sendRate, since the full interval is remembered from
    // here.
    sendRateReset = sendRate;
    curPos = object().position();
    curRot = object().rotation();
    curScale = object().localScale();
    captured_ = true;
}

void NetworkView::onFirstFrame() {
    auto* n = object().get<NetworkObject>();
    if (!n || !n->isMine()) return;
    capture();
    send(true);  // the start state, once
}

bool NetworkView::moved() const {
    bool p = object().position() != curPos, q = object().rotation() != curRot,
         s = object().localScale() != curScale;
    // Parts that are not synced are left out, so turning an object under SyncType::Position starts
    // no sends.
    switch (syncType) {
        case SyncType::Position:
            return p;
        case SyncType::Rotation:
            return q;
        case SyncType::Scale:
            return s;
        case SyncType::PositionAndRotation:
            return p || q;
        case SyncType::All:
            return p || q || s;
        case SyncType::Nothing:
            break;
    }
    return false;
}

void NetworkView::send(bool reliable) {
    auto* n = object().get<NetworkObject>();
    // The first-frame state passes reliable and is never quick, whatever packetType says; with
    // PacketType::TCP nothing is.
    bool quick = !reliable && packetType == PacketType::UDP;
    Vec3 p = object().position(), s = object().localScale();
    Quat q = object().rotation();
    switch (syncType) {
        case SyncType::Position:
            n->send(kPositionOnly, Target::Others, {p}, quick);
            break;
        case SyncType::Rotation:
            n->send(kRotationOnly, Target::Others, {q}, quick);
            break;
        case SyncType::Scale:
            n->send(kScaleOnly, Target::Others, {s}, quick);
            break;
        case SyncType::PositionAndRotation:
            n->send(kPositionAndRotation, Target::Others, {p, q}, quick);
            break;
        case SyncType::All:
            n->send(kAll, Target::Others, {p, q, s}, quick);
            break;
        case SyncType::Nothing:
            break;
    }
}

void NetworkView::onFrame() {
    auto* n = object().get<NetworkObject>();
    if (!n) return;
    if (n->isMine()) {
        // A member that became the owner later takes its reference pose now.
        if (!captured_) capture();
        // What is left below zero is not carried over. With 0.1 s and frames of 0.04 s the count
        // runs 0.06, 0.02, -0.02, so the send falls on the third frame, 0.12 s after the last.
        sendRate -= time().deltaTime;
        if (sendRate > 0) return;
        // Once off its first-frame pose the owner sends every interval, moving or not.
        if (moved()) send(false);
        sendRate = sendRateReset;
        return;
    }
    // Before the first call the cur fields still hold their zero defaults, and easing would drag
    // the copy to the origin.
    if (!heard_) return;
    // At 60 frames a second t is 15 / 60 = 0.25, a quarter of the remaining way. A 0.1 s frame
    // would give 1.5 and overshoot, so it is held to 1, which lands on the target.
    float t = std::clamp(time().deltaTime * kEase, 0.0f, 1.0f);
    bool p = syncType == SyncType::Position || syncType == SyncType::PositionAndRotation ||
             syncType == SyncType::All;
    bool q = syncType == SyncType::Rotation || syncType == SyncType::PositionAndRotation ||
             syncType == SyncType::All;
    bool s = syncType == SyncType::Scale || syncType == SyncType::All;
    if (p) object().setPosition(glm::mix(object().position(), curPos, t));
    if (q) object().setRotation(glm::slerp(object().rotation(), curRot, t));
    if (s) object().setLocalScale(glm::mix(object().localScale(), curScale, t));
}

}  // namespace qb::net
