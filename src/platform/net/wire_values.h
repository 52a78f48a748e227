#pragma once
// Conversions between the generated wire messages and the package's own types.
// Only the package's .cpp files include this.
#include <optional>

#include "platform/net/net_types.h"
#include "wire.pb.h"

namespace qb::net {

void toWire(const Value& v, wire::Value& out);
// Empty for a value that is unset or carries a float that is no finite number.
std::optional<Value> fromWire(const wire::Value& v);
// False when any argument is bad or there are too many; texts are cut to the limit.
bool argsFromWire(const google::protobuf::RepeatedPtrField<wire::Value>& in, std::vector<Value>& out);
void argsToWire(const std::vector<Value>& in, google::protobuf::RepeatedPtrField<wire::Value>& out);

RoomInfo fromWire(const wire::Room& r);
void toWire(const RoomInfo& r, wire::Room& out);

}  // namespace qb::net
