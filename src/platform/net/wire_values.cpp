/*
 * Converts call arguments and room descriptions between the program's own types and the wire
 * messages. Reading is strict and writing is plain: text is cleaned and cut, floats must be finite
 * and counts are capped on the way in, while toWire() copies what it is given. A bad argument
 * rejects its whole list, whereas a room description is trimmed to fit and still accepted.
 */
#include "platform/net/wire_values.h"

#include <cmath>

namespace qb::net {

// Works by position, so ValueType must list its types in the same order as the variant.
ValueType typeOf(const Value& v) { return static_cast<ValueType>(v.index()); }

// Keeps at most maxChars characters of well-formed UTF-8 and leaves out control characters. The
// limit counts characters, not bytes: "aéb" cut to 2 gives "aé", which is 3 bytes.
std::string cleanText(const std::string& text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t k = 0; k < text.size() && chars < maxChars;) {
        auto c = static_cast<unsigned char>(text[k]);
        // The lead byte tells the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 14, so three.
        // A continuation byte such as 0x80 fits none and gives 0.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || k + len > text.size()) {
            ++k;  // a stray byte of a broken sequence
            continue;
        }
        bool valid = true;
        for (std::size_t j = 1; j < len; ++j)
            if ((static_cast<unsigned char>(text[k + j]) & 0xC0) != 0x80) valid = false;
        if (valid && !(len == 1 && (c < 0x20 || c == 0x7F))) {
            out.append(text, k, len);
            ++chars;
        }
        // After a broken sequence just the lead byte is skipped, as the next may start a good
        // character: in C3 41 the C3 goes and the "A" stays.
        k += valid ? len : 1;
    }
    return out;
}

void toWire(const Value& v, wire::Value& out) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                out.set_i(x);
            else if constexpr (std::is_same_v<T, float>)
                out.set_f(x);
            else if constexpr (std::is_same_v<T, bool>)
                out.set_b(x);
            else if constexpr (std::is_same_v<T, std::string>)
                out.set_s(x);
            else if constexpr (std::is_same_v<T, Vec3>) {
                auto* p = out.mutable_v3();
                p->set_x(x.x);
                p->set_y(x.y);
                p->set_z(x.z);
            } else {
                // The remaining type is the quaternion. A type added to the variant needs a branch
                // of its own above, or it ends up here.
                auto* p = out.mutable_q();
                p->set_w(x.w);
                p->set_x(x.x);
                p->set_y(x.y);
                p->set_z(x.z);
            }
        },
        v);
}

// Empty when the value has no known kind or holds a NaN or an infinity. One such number would
// spread through any transform it is mixed into.
std::optional<Value> fromWire(const wire::Value& v) {
    auto finite = [](auto... f) { return (std::isfinite(f) && ...); };
    // Each value is built in place: g++ 12 sees a moved variant in an optional as maybe uninitialised.
    std::optional<Value> out;
    switch (v.kind_case()) {
        case wire::Value::kI:
            out.emplace(std::in_place_type<std::int32_t>, v.i());
            break;
        case wire::Value::kF:
            if (finite(v.f())) out.emplace(std::in_place_type<float>, v.f());
            break;
        case wire::Value::kB:
            out.emplace(std::in_place_type<bool>, v.b());
            break;
        case wire::Value::kS:
            out.emplace(std::in_place_type<std::string>, cleanText(v.s(), kMaxTextChars));
            break;
        case wire::Value::kV3:
            if (finite(v.v3().x(), v.v3().y(), v.v3().z()))
                out.emplace(std::in_place_type<Vec3>, v.v3().x(), v.v3().y(), v.v3().z());
            break;
        case wire::Value::kQ:
            if (finite(v.q().w(), v.q().x(), v.q().y(), v.q().z()))
                out.emplace(std::in_place_type<Quat>, v.q().w(), v.q().x(), v.q().y(), v.q().z());
            break;
        default:
            break;
    }
    return out;
}

// On false, out is not to be used: it is untouched if the list was too long, but holds the values
// before the bad one otherwise.
bool argsFromWire(const google::protobuf::RepeatedPtrField<wire::Value>& in, std::vector<Value>& out) {
    if (static_cast<std::size_t>(in.size()) > kMaxArgs) return false;
    out.clear();
    for (const auto& w : in) {
        auto v = fromWire(w);
        if (!v) return false;
        out.push_back(std::move(*v));
    }
    return true;
}

void argsToWire(const std::vector<Value>& in, google::protobuf::RepeatedPtrField<wire::Value>& out) {
    for (const Value& v : in) toWire(v, *out.Add());
}

RoomInfo fromWire(const wire::Room& r) {
    RoomInfo info;
    info.id = r.id();
    info.level = cleanText(r.level(), kMaxLevelChars);
    // Capped while unsigned, so that the cast to int cannot come out negative.
    info.players = static_cast<int>(std::min<std::uint32_t>(r.players(), kMaxRoomLimit));
    info.limit = static_cast<int>(std::min<std::uint32_t>(r.limit(), kMaxRoomLimit));
    info.hasPassword = r.has_password();
    info.closed = r.closed();
    for (const auto& e : r.data()) {
        // Counts distinct keys after cleaning. Two keys that clean to the same text share an
        // entry, and the later value wins.
        if (info.data.size() >= kMaxDataEntries) break;
        info.data[cleanText(e.key(), kMaxKeyChars)] = cleanText(e.value(), kMaxTextChars);
    }
    return info;
}

void toWire(const RoomInfo& r, wire::Room& out) {
    out.set_id(r.id);
    out.set_level(r.level);
    out.set_players(static_cast<std::uint32_t>(r.players));
    out.set_limit(static_cast<std::uint32_t>(r.limit));
    out.set_has_password(r.hasPassword);
    out.set_closed(r.closed);
    // The map is sorted, so entries go out in key order.
    for (const auto& [k, v] : r.data) {
        auto* e = out.add_data();
        e->set_key(k);
        e->set_value(v);
    }
}

}  // namespace qb::net
