#pragma once
// The physics state a component holds while it takes part in the world. A
// template copy starts without any: it joins the world when it is enabled.
namespace qb {

template <class T>
class LiveState {
public:
    LiveState() = default;
    LiveState(const LiveState&) {}
    LiveState& operator=(const LiveState&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    T* get() const { return state_; }
    T* operator->() const { return state_; }
    T& operator*() const { return *state_; }
    explicit operator bool() const { return state_ != nullptr; }
    void reset(T* state = nullptr) { state_ = state; }

private:
    T* state_ = nullptr;
};

}  // namespace qb
