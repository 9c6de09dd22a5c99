/*
 * Spreads the placing of decor over steps: StartStepLoad queues the marks among the root's direct
 * children, and each StepLoad takes one off and has it load its template below itself. Flagged
 * marks also go into a second list that the steps don't use up, from which UnloadMatch3 and
 * LoadBackMap drop and restore decor. StartStepLoad must come first, since it fills both.
 */
#include "map/scene/StaticObjectRoot.h"

#include "core/device/DeviceInfo.h"
#include "core/helpers/Util.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(StaticObjectMark);
REGISTER_COMPONENT(StaticObjectRoot);

void StaticObjectMark::Describe(Fields& fields) {
    fields("isUnloadMatch3", isUnloadMatch3);
    fields("preload", preload);
    fields("path", path);
    fields("pathPerformance", pathPerformance);
}

void StaticObjectMark::Load() {
    if (!path.empty()) {
        core::Util::LoadPrefabAtParent(path, GetNode());
        return;
    }
    // The level is an index into the list: with two entries, level 2 loads nothing.
    const auto level = static_cast<size_t>(core::DeviceInfo::Performance());
    if (level >= pathPerformance.size())
        return;
    if (const NodeHandle decor = core::Util::LoadPrefabAtParent(pathPerformance[level], GetNode()))
        decor->SetName(Owner().Name());
}

void StaticObjectMark::Unload() {
    // Clears every child of the mark, whether or not Load put it there.
    for (const NodeHandle& child : Owner().Children())
        child->Destroy();
}

void StaticObjectRoot::StartStepLoad() {
    staticObjectMarks.clear();
    unloadMatch3List.clear();
    for (const NodeHandle& child : Owner().Children()) {
        const Handle<StaticObjectMark> mark = child->Get<StaticObjectMark>();
        if (!mark)
            continue;
        staticObjectMarks.push_back(mark);
        if (mark->isUnloadMatch3)
            unloadMatch3List.push_back(mark);
    }
    totalCount = static_cast<int>(staticObjectMarks.size());
}

void StaticObjectRoot::StepLoad() {
    if (staticObjectMarks.empty())
        return;
    const Handle<StaticObjectMark> mark = staticObjectMarks.front();
    staticObjectMarks.pop_front();
    if (mark)
        mark->Load();
}

float StaticObjectRoot::GetProgress() const {
    // A root without marks has nothing left to do.
    if (totalCount == 0)
        return 1;
    // With four marks queued and one step done, three remain: 1 - 3/4 = 0.25.
    return 1 - static_cast<float>(staticObjectMarks.size()) / static_cast<float>(totalCount);
}

void StaticObjectRoot::UnloadMatch3() {
    for (const Handle<StaticObjectMark>& mark : unloadMatch3List) {
        if (mark)
            mark->Unload();
    }
}

// Runs in one go, not by steps. Load doesn't look for decor already in place, so this belongs
// after UnloadMatch3.
void StaticObjectRoot::LoadBackMap() {
    for (const Handle<StaticObjectMark>& mark : unloadMatch3List) {
        if (mark)
            mark->Load();
    }
}

} // namespace map
