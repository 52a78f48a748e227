#pragma once
// Mesa's software driver keeps a few small blocks per context and per compiled
// shader variant where the leak checker cannot see them; they are not ours to
// free. While one of these lives, the leak checker ignores this thread's
// allocations. Without sanitizers it does nothing.
namespace qb {

struct DriverAllocations {
    DriverAllocations();
    ~DriverAllocations();
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace qb
