#pragma once

#include "engine/platform/Runtime.h"

#include <string>
#include <vector>

namespace dev {

struct ShowOptions {
    std::string name;
    std::string output = "show.png";
    std::string language = "English";
    // Fired one after the other; the first opens a window.
    std::vector<std::string> triggers{"move_in"};
    // Paths of objects to switch on, and off.
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

// Draws one template of widgets by itself, without the game around it. What code would fill in gets a stand-in.
int Show(const ShowOptions& show, const engine::RuntimeOptions& options);

} // namespace dev
