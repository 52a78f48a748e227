#pragma once
// Listeners of a control's press, release, click or change. A listener bound to
// a component's member function is skipped once that component is gone, and in
// a template copy it follows the copy when the component lies inside it.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

namespace detail {
void runListener(Component& owner, const char* what, const std::function<void()>& call);
}

template <class... Args>
class Listeners {
public:
    void add(std::function<void(Args...)> f) {
        entries_.push_back({Ref<Tracked>(), false, [f = std::move(f)](Tracked*, Args... a) { f(a...); }});
    }
    template <class T>
    void add(T& target, void (T::*method)(Args...)) {
        entries_.push_back(
            {Ref<Tracked>(static_cast<Tracked*>(&target)), true,
             [method](Tracked* t, Args... a) { (static_cast<T*>(dynamic_cast<T*>(t))->*method)(a...); }});
    }
    // A member function with its argument fixed at binding: onClick(menu, &Menu::selectCount,
    // std::string("2")).
    template <class T, class P, class V>
    void addBound(T& target, void (T::*method)(P), V value) {
        entries_.push_back({Ref<Tracked>(static_cast<Tracked*>(&target)), true,
                            [method, value = std::move(value)](Tracked* t, Args...) {
                                (static_cast<T*>(dynamic_cast<T*>(t))->*method)(value);
                            }});
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    // Runs every listener; what one throws is logged against `owner` and ends only that one.
    void invoke(Component& owner, const char* what, Args... a) const {
        auto entries = entries_;  // a listener may add or clear listeners
        for (const Entry& e : entries) {
            Tracked* t = e.target.get();
            if (e.bound && !t) continue;
            detail::runListener(owner, what, [&] { e.call(t, a...); });
        }
    }

private:
    struct Entry {
        Ref<Tracked> target;
        bool bound = false;
        std::function<void(Tracked*, Args...)> call;
    };
    std::vector<Entry> entries_;
};

}  // namespace qb
