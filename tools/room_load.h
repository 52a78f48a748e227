#pragma once
// The room server under load: many clients in full rooms, each sending calls to
// the others at a steady rate, beside a bare echo server under the same load.
#include <string>

namespace qb::tools {

struct RoomLoad {
    long calls = 0;       // calls heard by the clients
    long lost = 0;        // calls sent and never heard
    long outOfOrder = 0;  // calls heard before an earlier one of the same sender
    double serverMiB = 0;
    double relayMedianMs = 0, relayP99Ms = 0;  // a call from one client to the others
    double echoMedianMs = 0;                   // a frame to the echo server and back
};

// `serverExe` is quarnball-server; both servers run on one thread in a process of their own.
RoomLoad measureRoomLoad(const std::string& serverExe, int clients, int perRoom, double rate, double seconds);

}  // namespace qb::tools
