#pragma once

#include "engine/script/ScriptAction.h"

namespace story {

// The last action of a story: it ends the story and removes the script.
class FsmStoryFinish : public engine::ScriptAction {
public:
    // Hands the map back and closes the story; a normal end also uploads and starts the end script.
    static void FinishStory(bool isUpload);

private:
    void OnEnter() override;
};

// The first action of a skip script: the story ends unseen, and the script then sets the town as it would have left it.
class FsmStorySkip : public engine::ScriptAction {
public:
    // Ends the story without its show and takes the map from the player until the skip is over.
    static void BeginSkip();

private:
    void OnEnter() override;
};

// The last action of a skip script.
class FsmStorySkipFinish : public engine::ScriptAction {
public:
    // Returns the map to the player once a skip has brought it to the story's end.
    static void EndSkip();

private:
    void OnEnter() override;
};

} // namespace story
