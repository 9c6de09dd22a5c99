#pragma once

#include "pack/Context.h"

namespace pack {

// One asset as its author gave it: evaluated, but not yet drawn, played or put together with others.
struct Draft {
    // The file that it comes from, and the folder that it counts as lying in.
    std::string source;
    std::string folder;
    std::string name;
    // The suffix that it was written with, such as "template" or "music".
    std::string form;
    // Text for "txt", "texts" and "bytes"; compact JSON for the rest.
    std::string content;
};

constexpr std::string_view DeliveryFile = "delivery.jsonnet";

// Of the whole tree, in the order of the files' paths.
std::vector<Draft> ReadDrafts(Context& context);

} // namespace pack
