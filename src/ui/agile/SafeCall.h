#pragma once

#include "engine/util/Event.h"

namespace ui {

// Runs a one-shot callback and leaves its slot empty, unless the callback has put another there.
class SafeCall {
public:
    template <class... Parameters, class... Args>
    static void Call(std::function<void(Parameters...)>& callback, Args&&... args) {
        engine::InvokeOnce(callback, std::forward<Args>(args)...);
    }
};

} // namespace ui
