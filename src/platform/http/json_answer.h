#pragma once
// Answers of web services are outside input: a body is parsed only when it is
// within the nesting limit, and members are read through checked accessors
// that say "absent" for a missing member or one of the wrong type.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace qb::json {

using Value = nlohmann::json;
constexpr int kMaxDepth = 32;

// The parsed body, or nothing when it is not JSON or nests deeper than the limit.
std::optional<Value> parse(std::string_view body);
// A JSON integer member.
std::optional<int> integer(const Value& object, std::string_view key);
// A member read as its text: a string as it stands, a number in decimal.
std::optional<std::string> text(const Value& v);
std::optional<std::string> text(const Value& object, std::string_view key);
// A member's text parsed as a decimal integer.
std::optional<int> decimal(const Value& object, std::string_view key);
std::optional<int> decimal(std::string_view text);

}  // namespace qb::json
