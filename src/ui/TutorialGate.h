#pragma once

#include "core/Ports.h"

namespace ui {

// What the town's features ask of the tutorial: whether it holds the screen, and what it must hear. The tutorial offers
// it once it is made; until then nothing runs, and there is nothing to tell.
class TutorialGate : public core::Port<TutorialGate> {
public:
    // A tutorial runs now; while it does, pop-ups and offers wait.
    virtual bool HasFtue() const { return false; }
    // New step files arrived; they are read again at the next start.
    virtual void SetNeedReload() {}
    // A story has ended; a tutorial may follow it.
    virtual void CheckStoryFinishFTUE(int /*chapter*/, int /*id*/) {}
};

// Makes the tutorial once the town's content has loaded; the tutorial then offers the gate. The application wires it;
// unwired, no tutorial is made.
class TutorialMaker : public core::Port<TutorialMaker> {
public:
    virtual void Create() {}
};

} // namespace ui
