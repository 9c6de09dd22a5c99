#pragma once

#include "core/Ports.h"

#include <stdexcept>

namespace core {

// Where the player stands in the campaign, as the map and the loading hints read it. The mission tree offers it once it
// is made.
class CampaignPosition : public Port<CampaignPosition> {
public:
    // Chapters 40 to 42 are the prologue, played before chapter 1; this is its last.
    static constexpr int GetPreChapterMaxID() { return 42; }

    // Null until the mission tree is made.
    static const CampaignPosition* Find() {
        const CampaignPosition& position = Get();
        return position.Exists() ? &position : nullptr;
    }
    // Throws until the mission tree is made.
    static const CampaignPosition& Instance() {
        if (const CampaignPosition* position = Find())
            return *position;
        throw std::logic_error("the mission tree has not been made");
    }

    virtual int CurrentChapter() const { return 0; }
    virtual int MajorProgress() const { return 0; }
    virtual float ChapterProgress() const { return 0; }
    // What the map shows: behind the real position while later chapters are not on the device.
    virtual int DisplayCurrentChapter() const { return 0; }
    virtual int DisplayMajorProgress() const { return 0; }
    // The chapter whose character scripts the map plays.
    virtual int GetFsmChapter() const { return 0; }

protected:
    virtual bool Exists() const { return false; }
};

// Whether a story holds the town. The story runner offers it once it is made.
class StoryState : public Port<StoryState> {
public:
    virtual bool IsStoryMode() const { return false; }
};

} // namespace core
