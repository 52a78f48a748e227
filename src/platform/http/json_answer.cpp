/*
 * Reads JSON from web services without throwing on malformed text. parse first scans the raw text
 * for nesting depth and only then hands it to the parser; the accessors look a member up through
 * one helper and turn a missing or unsuitable value into an empty optional.
 */
#include "platform/http/json_answer.h"

#include <charconv>

namespace qb::json {
namespace {

// Counts open brackets without building anything, so a deep body is turned down before the parser
// sees it. Brackets inside strings do not count: ["[[["] has depth 1. A depth of 32 passes and 33
// fails.
bool withinDepth(std::string_view body) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : body) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// The pointer leads into the object and is good only while that object lives unchanged.
const Value* member(const Value& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<Value> parse(std::string_view body) {
    if (!withinDepth(body)) return std::nullopt;
    // The last argument turns exceptions off; bad input yields a discarded value instead.
    Value v = Value::parse(body.begin(), body.end(), nullptr, false);
    if (v.is_discarded()) return std::nullopt;
    return v;
}

std::optional<int> integer(const Value& object, std::string_view key) {
    const Value* v = member(object, key);
    if (!v || !v->is_number_integer()) return std::nullopt;
    auto n = v->get<long long>();
    // Checked in the wider type before narrowing, so 2147483648 reads as absent and does not wrap.
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int>(n);
}

// 5 gives "5" and 1.5 gives "1.5"; booleans, null, arrays and objects give nothing.
std::optional<std::string> text(const Value& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return v.dump();
    return std::nullopt;
}

std::optional<std::string> text(const Value& object, std::string_view key) {
    const Value* v = member(object, key);
    return v ? text(*v) : std::nullopt;
}

std::optional<int> decimal(std::string_view t) {
    int n = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text must be used up: "-12" passes, while "12a", " 12", "+12" and a number too
    // large for int are refused.
    if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
    return n;
}

// Takes both 7 and "7", as it goes through the text form; 7.0 becomes "7.0" and is refused.
std::optional<int> decimal(const Value& object, std::string_view key) {
    auto t = text(object, key);
    return t ? decimal(*t) : std::nullopt;
}

}  // namespace qb::json
