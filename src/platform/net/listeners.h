#pragma once
// Subscriptions to the network's events: add returns a token that remove takes.
#include <functional>
#include <utility>
#include <vector>

namespace qb::net {

template <class... A>
class Listeners {
public:
    int add(std::function<void(A...)> f) {
        list_.emplace_back(++next_, std::move(f));
        return next_;
    }
    void remove(int token) {
        for (auto it = list_.begin(); it != list_.end(); ++it)
            if (it->first == token) {
                list_.erase(it);
                return;
            }
    }
    // A listener removed while others run is not called afterwards.
    void emit(A... a) {
        std::vector<int> tokens;
        for (auto& [t, f] : list_) tokens.push_back(t);
        for (int t : tokens)
            for (auto& [k, f] : list_)
                if (k == t) {
                    auto copy = f;
                    copy(a...);
                    break;
                }
    }
    bool empty() const { return list_.empty(); }

private:
    std::vector<std::pair<int, std::function<void(A...)>>> list_;
    int next_ = 0;
};

}  // namespace qb::net
