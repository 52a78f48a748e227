#pragma once
// The engine's record of one running routine.
#include <coroutine>
#include <string>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class Component;

struct RoutineTask {
    std::string name;
    Component* owner = nullptr;
    Ref<Component> ownerRef;
    Routine::Handle top;
    std::coroutine_handle<> current;  // the innermost frame, which resumes next
    RoutineWait wait;
    bool running = false;
    bool stopped = false;
    bool finished = false;

    static RoutineTask*& active();  // the task whose code is running now
};

}  // namespace qb
