/*
 * Keeps the chapter overlay in step with the displayed chapter. A manager publishes itself as the
 * shared instance when it starts and updates at once; later calls go through that instance, so
 * callers need no handle of their own.
 */
#include "map/scene/MapMaskManager.h"

#include "core/CampaignPosition.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapMaskManager);

namespace {

struct Slot {
    Handle<MapMaskManager> instance;
};

} // namespace

Handle<MapMaskManager> MapMaskManager::Singleton() {
    return Singletons::Get<Slot>().instance;
}

void MapMaskManager::Describe(Fields& fields) {
    fields("masks", masks);
}

void MapMaskManager::Start() {
    Singletons::Get<Slot>().instance = this;
    UpdateMask();
}

void MapMaskManager::UpdateMask() {
    const Handle<MapMaskManager> manager = Singleton();
    if (!manager)
        return;
    for (const NodeHandle& mask : manager->masks) {
        if (mask)
            mask->SetActive(false);
    }
    const int chapter = core::CampaignPosition::Instance().DisplayCurrentChapter();
    // Chapter 3 shows masks[2]; chapter 0, or one past the end of the list, leaves all masks off.
    if (chapter >= 1 && chapter <= static_cast<int>(manager->masks.size())) {
        if (const NodeHandle mask = manager->masks[static_cast<size_t>(chapter - 1)])
            mask->SetActive(true);
    }
}

} // namespace map
