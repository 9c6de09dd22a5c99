#pragma once

#include <string_view>

namespace content {

// The pictures that the town shows as the player arrives from the login, as the package lists them. In a window they
// are decoded and uploaded while the login waits for the player, behind everything that is needed sooner, and kept
// until the town has had them, so that its first frames do not wait for them.
class ArrivalPictures {
public:
    // The built-in text: a line of kind ("atlas" or "texture") and name, parted by a tab, for each.
    static constexpr std::string_view ListPath = "ArrivalPictures";

    // Asks for them. Without a window nothing is decoded ahead, and it does nothing.
    static void Prepare();
    // The town has them: they stay only as long as something else holds them.
    static void Release();
};

} // namespace content
