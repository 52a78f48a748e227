#pragma once
// A light transform sync: the owner sends its object's position, rotation or
// scale by numbered calls every interval, once the object has left the pose it
// had at its first frame; every other member eases its copy towards the last
// values heard.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb::net {

class NetworkView : public ComponentOf<NetworkView> {
public:
    enum class PacketType { TCP = 0, UDP = 1 };  // reliable, or quick sends that may be lost
    enum class SyncType {
        Nothing = 0,
        Position = 1,
        Rotation = 2,
        Scale = 3,
        PositionAndRotation = 4,
        All = 5
    };
    // The numbered calls, by what they carry.
    enum Calls : std::uint32_t {
        kAll = 1,
        kPositionOnly = 2,
        kRotationOnly = 3,
        kScaleOnly = 4,
        kPositionAndRotation = 5,
    };
    static constexpr float kEase = 15;  // per second: how fast a copy closes on the values heard

    PacketType packetType = PacketType::UDP;
    SyncType syncType = SyncType::PositionAndRotation;
    float sendRate = 0.1f;  // seconds between sends; counted down on the owner
    float sendRateReset = 0.1f;
    // The owner's pose at its first frame; on the others, the values to ease to.
    Vec3 curPos{0};
    Quat curRot{0, 0, 0, 0};
    Vec3 curScale{0};

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    void capture();
    void send(bool reliable);
    bool moved() const;
    bool captured_ = false;
    bool heard_ = false;  // a copy eases only once it has values to ease to
};

}  // namespace qb::net
