#pragma once

#include "engine/platform/Runtime.h"

#include <string>
#include <vector>

namespace dev {

struct GalleryOptions {
    std::string folder;
    // A tag such as "de" or "zh", or a language's name such as "German".
    std::string language = "en";
    // Sittings at once; 0 for one a core.
    int jobs = 0;
    // Only these sittings, by name; all when empty.
    std::vector<std::string> only;
};

// Opens every window that the game ships, each the way a player comes to it, on profiles with something to show, and
// draws every kind of board element: a PNG each in the folder. Fails on an error line, on a picture that is one flat
// colour, and, when it ran them all, on a window that none of the sittings opened.
int Gallery(const GalleryOptions& gallery, engine::RuntimeOptions options);

} // namespace dev
