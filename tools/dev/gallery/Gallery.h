#pragma once

#include "engine/platform/Runtime.h"

#include <string>
#include <vector>

namespace dev {

struct GalleryOptions {
    std::string folder;
    // Tags such as "de" or "zh", or languages' names such as "German"; "all" for every language on offer. With more
    // than one, each has a folder of its own, named for its tag.
    std::vector<std::string> languages{"en"};
    // False reads the texts alone, without drawing.
    bool pictures = true;
    // Sittings at once; 0 for one a core.
    int jobs = 0;
    // Only these sittings, by name; all when empty.
    std::vector<std::string> only;
};

// Opens every window that the game ships, each the way a player comes to it, on profiles with something to show, and
// draws every kind of board element: a PNG each in the folder, and a line for each text on it in texts.jsonl. Fails
// on an error line, on a picture that is one flat colour, and, when it ran them all, on a window that none of the
// sittings opened.
int Gallery(const GalleryOptions& gallery, engine::RuntimeOptions options);

} // namespace dev
