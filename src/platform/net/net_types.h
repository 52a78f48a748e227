#pragma once
// What travels between devices: call arguments, players, rooms and the limits
// that every side holds to.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace qb::net {

inline constexpr int kDefaultRoomPort = 5127;
inline constexpr int kDefaultLobbyPort = 5129;

// A frame's payload may be at most this many bytes; a longer one costs the peer its connection.
inline constexpr std::size_t kMaxFrameBytes = std::size_t{64} * 1024;
inline constexpr std::size_t kMaxArgs = 16;
inline constexpr std::size_t kMaxNameChars = 24;
inline constexpr std::size_t kMaxTextChars = 160;  // chat lines, room data values, call texts
inline constexpr std::size_t kMaxKeyChars = 32;
inline constexpr std::size_t kMaxDataEntries = 8;
inline constexpr std::size_t kMaxLevelChars = 48;
inline constexpr std::size_t kMaxPasswordChars = 32;
inline constexpr int kMaxRoomLimit = 16;
inline constexpr std::size_t kMaxListedRooms = 256;
inline constexpr std::uint32_t kProtocolVersion = 1;

enum class Target : std::uint8_t { All, Others, Host, Player };

enum class ValueType : std::uint8_t { Int, Float, Bool, Text, Vector, Rotation };
using Value = std::variant<std::int32_t, float, bool, std::string, Vec3, Quat>;
ValueType typeOf(const Value& v);

// Who may send a call that a handler takes.
enum class From : std::uint8_t { Anyone, Host, Owner };

struct Call {
    int sender = 0;  // the player id the server stamped
    std::uint32_t object = 0;
    std::string method;
    std::uint32_t number = 0;
    std::vector<Value> args;

    int i(std::size_t k) const { return std::get<std::int32_t>(args.at(k)); }
    float f(std::size_t k) const { return std::get<float>(args.at(k)); }
    bool b(std::size_t k) const { return std::get<bool>(args.at(k)); }
    const std::string& s(std::size_t k) const { return std::get<std::string>(args.at(k)); }
    Vec3 v(std::size_t k) const { return std::get<Vec3>(args.at(k)); }
    Quat q(std::size_t k) const { return std::get<Quat>(args.at(k)); }
};

struct PlayerInfo {
    int id = 0;
    std::string name;
};

struct RoomInfo {
    int id = 0;
    std::string level;
    int players = 0;
    int limit = 0;
    bool hasPassword = false;
    bool closed = false;
    std::map<std::string, std::string> data;
};

// A network object made on every member by a named creation function.
struct CreatedObject {
    std::uint32_t id = 0;
    int owner = 0;
    std::string creator;
    std::string prefab;
    std::vector<Value> args;
};

// Created objects carry their owner in the high half of their id; scene objects
// have ids below this and belong to whoever hosts the room.
inline constexpr std::uint32_t kOwnerShift = 16;
inline int ownerOfId(std::uint32_t id) { return static_cast<int>(id >> kOwnerShift); }

// Cuts a text from outside to `maxChars` code points and drops control characters.
std::string cleanText(const std::string& text, std::size_t maxChars);

}  // namespace qb::net
