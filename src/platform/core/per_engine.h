#pragma once
// Values the game makes once per engine, on first use: meshes, pictures and the
// like that every object of one device shares but no two devices may.
#include <utility>

#include "platform/core/engine.h"

namespace qb {

template <class T>
struct MadeOnce {
    bool built = false;
    T value{};
};

template <class T, class Make>
const T& madeOnce(Make&& make) {
    auto& slot = Engine::current().shared<MadeOnce<T>>();
    if (!slot.built) {
        slot.value = std::forward<Make>(make)();
        slot.built = true;
    }
    return slot.value;
}

}  // namespace qb
