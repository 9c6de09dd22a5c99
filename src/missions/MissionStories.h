#pragma once

#include "core/Ports.h"
#include "engine/util/Event.h"

namespace missions {

// The stories of missions, as the mission tree and its window start and stop them. The story runner offers it once it
// is made; until then no mission has a story.
class MissionStories : public core::Port<MissionStories> {
public:
    // False, with nothing changed, when the mission has no story. `paid` runs once, however the story ends.
    virtual bool StartStory(int /*chapter*/, int /*id*/, engine::Action /*paid*/) { return false; }
    // A step of a mission that takes several was bought; its story plays that step.
    virtual void StartStory(int /*chapter*/, int /*id*/, int /*step*/) {}
    // Lets a mission's story, which has been waiting, begin.
    virtual void NotifyFsmStoryStart() {}
    // The mission is no longer on offer: its waiting story must not play.
    virtual void CancelWaitingStory() {}
};

} // namespace missions
