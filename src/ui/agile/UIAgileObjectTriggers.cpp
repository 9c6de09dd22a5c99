/*
 * Collects lists of agiles to start on other objects, and fires them. Opening a list appends it to
 * the start or end queue, and SetTrigger fills the list opened last. FireNextList takes one list
 * off the front and starts its items, while FireNamedTriggers finds its targets by name; both
 * ready each target through InitTrigger.
 */
#include "core/base/Debug.h"
#include "engine/scene/Scene.h"
#include "ui/agile/UIAgileObject.h"

namespace ui {

using namespace engine;

UIAgileObject& UIAgileObject::OpenStartTrigger() {
    OpenTrigger(TriggerMode::Start, *m_startTriggers);
    return *this;
}

UIAgileObject& UIAgileObject::OpenEndTrigger() {
    OpenTrigger(TriggerMode::End, *m_endTriggers);
    return *this;
}

UIAgileObject& UIAgileObject::SetTrigger(TriggerItem item) {
    // Fired lists leave the queue while the mode stays, so a new list has to be opened before more
    // items are added.
    if (triggerMode == TriggerMode::End && m_endTriggers->empty())
        throw std::logic_error("调用SetTrigger前,必须调用OpenEndTrigger()");
    if (triggerMode == TriggerMode::Start && m_startTriggers->empty())
        throw std::logic_error("调用SetTrigger前,必须调用OpenStartTrigger()");
    m_currentTrigger->push_back(std::move(item));
    return *this;
}

UIAgileObject& UIAgileObject::SetTrigger(const std::string& agile, NodeHandle target, bool isMain) {
    if (triggerMode == TriggerMode::None)
        throw std::logic_error("调用SetTrigger前,必须调用OpenStartTrigger() 或者 OpenEndTrigger()");
    return SetTrigger({agile, target, isMain});
}

Handle<UIAgileObject> UIAgileObject::InitTrigger(NodeHandle target) {
    if (!target)
        return nullptr;
    const Handle<UIAgileObject> player = target->GetOrAdd<UIAgileObject>();
    if (!target->IsActiveInHierarchy())
        return nullptr;
    // Hands the callback on, so objects triggered further down the chain report to it too. The
    // name is read when the agile ends, not now.
    player->ResetOriginal()
        .OnTriggerComplete(m_onTriggerCallback)
        .OnAllComplete([player, report = m_onTriggerCallback] { Invoke(report, player->m_currentAgile->Name); });
    return player;
}

void UIAgileObject::OpenTrigger(TriggerMode mode, TriggerQueue& queue) {
    triggerMode = mode;
    m_currentTrigger = queue.emplace_back(std::make_shared<TriggerList>());
}

void UIAgileObject::FireNamedTriggers(const std::vector<std::string>& objects, const std::vector<std::string>& agiles,
                                      int count) {
    // Stops at the shortest of the three: a count of 3 with 2 objects and 5 agiles fires 2.
    for (int i = 0; i < std::min({count, Count(objects), Count(agiles)}); ++i) {
        const NodeHandle target = Scene::Find(objects[i]);
        if (!target) {
            core::GameDebug::LogError(
                DebugTag, fmt::format("<color=green>{}</color> could no found trigger object:<color=red>{}</color>",
                                      m_agileName, objects[i]));
        } else if (const Handle<UIAgileObject> player = InitTrigger(target)) {
            player->Play(agiles[i]);
        }
    }
}

void UIAgileObject::FireNextList(SharedQueue UIAgileObject::*queue) {
    const SharedQueue lists = this->*queue;
    if (lists->empty())
        return;
    // Copied and popped before anything plays, since Play can fire or open lists on this same
    // queue.
    const TriggerList items = *lists->front();
    lists->pop_front();

    for (const TriggerItem& item : items) {
        const Handle<UIAgileObject> player = InitTrigger(item.TriggerTarget);
        if (!player)
            continue;
        // The target shares the queue itself, not a copy: of the lists A, B and C, firing A leaves
        // B and C to its main target. This has to be set before Play, which may already fire a
        // start list.
        if (item.IsMain && !lists->empty())
            (*player).*queue = lists;
        player->Play(item.Agile);
    }
}

} // namespace ui
