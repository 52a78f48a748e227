#pragma once
// An animation state machine: named states, transitions guarded by the
// animator's boolean, float, integer and trigger parameters, and the time spent
// in the current state. What a state looks like is up to whoever reads it (the
// block figure turns states into poses).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace qb {

class Animator : public ComponentOf<Animator> {
public:
    struct Condition {
        enum class Op { IsTrue, IsFalse, Greater, Less, Equals, Trigger };
        std::string parameter;
        Op op = Op::IsTrue;
        float value = 0;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;  // all must hold
        float blendSeconds = 0.15f;
    };

    void setBool(std::string_view name, bool v);
    void setFloat(std::string_view name, float v);
    void setInt(std::string_view name, int v);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const;

    void addState(std::string name);
    void addTransition(Transition t);
    void play(std::string_view state);  // jumps, without a blend

    const std::string& state() const { return state_; }
    const std::string& previousState() const { return previous_; }
    float stateTime() const { return stateTime_; }  // game seconds in the current state
    // 0 right after a change, 1 once the blend from the previous state is done.
    float blend() const { return blendSeconds_ <= 0 ? 1 : std::min(1.0f, stateTime_ / blendSeconds_); }
    float speed = 1;

    void onFrame() override;

private:
    bool holds(const Condition& c) const;
    float param(std::string_view name) const;

    std::map<std::string, float, std::less<>> params_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::vector<std::string> states_;
    std::vector<Transition> transitions_;
    std::string state_;
    std::string previous_;
    float stateTime_ = 0;
    float blendSeconds_ = 0;
};

}  // namespace qb
