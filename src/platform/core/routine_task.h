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

    RoutineTask() = default;
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;
    // The frame goes with the task: its locals are destroyed.
    ~RoutineTask() {
        if (top) top.destroy();
    }
};

}  // namespace qb
