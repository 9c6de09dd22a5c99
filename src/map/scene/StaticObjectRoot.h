#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <string>
#include <vector>

namespace map {

// The place of one piece of decor, which is a built-in template.
class StaticObjectMark : public engine::Component {
public:
    void Load();
    void Unload();

    void Describe(engine::Fields& fields) override;

    // Dropped while a level is played.
    bool isUnloadMatch3 = false;
    bool preload = false;
    std::string path;
    // By the device's performance level; used when there is no path.
    std::vector<std::string> pathPerformance;
};

// Loads the decor of the marks among its children, one a step.
class StaticObjectRoot : public engine::Component {
public:
    void StartStepLoad();
    void StepLoad();
    bool IsFinish() const { return staticObjectMarks.empty(); }
    // From 0 to 1.
    float GetProgress() const;

    void UnloadMatch3();
    void LoadBackMap();

private:
    std::deque<engine::Handle<StaticObjectMark>> staticObjectMarks;
    std::vector<engine::Handle<StaticObjectMark>> unloadMatch3List;
    int totalCount = 0;
};

} // namespace map
