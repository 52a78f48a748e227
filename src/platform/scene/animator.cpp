/*
 * Steps a state machine once a frame: the setters only store values, and onFrame tests the
 * transitions against them and changes state. Boolean, float and integer parameters share one map
 * of floats, so a name set as one type can be read as another; triggers are kept apart. A
 * parameter never set reads as 0, a trigger as not set.
 */
#include "platform/scene/animator.h"

#include <algorithm>

#include "platform/core/time.h"

namespace qb {

void Animator::setBool(std::string_view name, bool v) { params_[std::string(name)] = v ? 1.0f : 0.0f; }
void Animator::setFloat(std::string_view name, float v) { params_[std::string(name)] = v; }
void Animator::setInt(std::string_view name, int v) { params_[std::string(name)] = static_cast<float>(v); }
void Animator::setTrigger(std::string_view name) { triggers_[std::string(name)] = true; }
void Animator::resetTrigger(std::string_view name) { triggers_[std::string(name)] = false; }

float Animator::param(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0.0f : it->second;
}
bool Animator::getBool(std::string_view name) const { return param(name) != 0; }
float Animator::getFloat(std::string_view name) const { return param(name); }
int Animator::getInt(std::string_view name) const { return static_cast<int>(param(name)); }

void Animator::addState(std::string name) {
    // The first state added is the starting one.
    if (state_.empty()) state_ = name;
    states_.push_back(std::move(name));
}

void Animator::addTransition(Transition t) { transitions_.push_back(std::move(t)); }

void Animator::play(std::string_view state) {
    previous_ = state_;
    state_ = std::string(state);
    stateTime_ = 0;
    blendSeconds_ = 0;
}

bool Animator::holds(const Condition& c) const {
    using Op = Condition::Op;
    switch (c.op) {
        case Op::IsTrue:
            return param(c.parameter) != 0;
        case Op::IsFalse:
            return param(c.parameter) == 0;
        case Op::Greater:
            return param(c.parameter) > c.value;
        case Op::Less:
            return param(c.parameter) < c.value;
        case Op::Equals:
            return param(c.parameter) == c.value;
        case Op::Trigger: {
            auto it = triggers_.find(c.parameter);
            return it != triggers_.end() && it->second;
        }
    }
    return false;
}

// Transitions are tried in the order they were added, and the first that fits ends the search, so
// a frame makes at most one change.
void Animator::onFrame() {
    stateTime_ += time().deltaTime * speed;
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != state_) continue;
        // Without this, an any-state transition would restart its own state every frame its
        // conditions hold.
        if (t.to == state_) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [&](const Condition& c) { return holds(c); }))
            continue;
        // A trigger is used up only by a transition that is taken; until then, or until it is
        // reset, it stays set.
        for (const Condition& c : t.conditions)
            if (c.op == Condition::Op::Trigger) triggers_[c.parameter] = false;
        previous_ = state_;
        state_ = t.to;
        stateTime_ = 0;
        blendSeconds_ = t.blendSeconds;
        break;
    }
}

}  // namespace qb
