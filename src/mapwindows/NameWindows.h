#pragma once

#include "core/Ports.h"
#include "engine/util/Event.h"

#include <functional>

namespace mapwindows {

// The windows in which the player names the eatery, the heroine and the parrot, as the town's windows and stories open
// them. They belong to the account's windows, above; the application wires them.
class NameWindows : public core::Port<NameWindows> {
public:
    // With the index of the name chosen.
    using Callback = std::function<void(int index)>;

    // In place of the eatery's style window: from its story, or from a long press on it.
    virtual void ShowEateryNameFromStory(Callback /*callback*/) {}
    virtual void ShowEateryNameFromLongTap(Callback /*callback*/) {}
    // The heroine's name, or the parrot's; `finished` runs once it is given.
    virtual void ShowCharacterName(bool /*parrot*/, engine::Action /*finished*/) {}
};

} // namespace mapwindows
