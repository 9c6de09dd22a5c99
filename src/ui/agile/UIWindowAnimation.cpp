/*
 * Plays a window's show, hide or idle moment as one group: the window's own agile and those of the
 * players below it, found by id. BindWindow has to run first, because it fills the map that
 * PlayMoment looks players up in. Agiles with an end are counted as they start and again as they
 * finish, and OnWindowPlayOver is called when the two counts meet.
 */
#include "ui/agile/UIWindowAnimation.h"

#include "core/base/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "ui/agile/tables/AgileDB.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(UIWindowAnimation);

void UIWindowAnimation::Describe(Fields& fields) {
    UIAgileObject::Describe(fields);
    fields("layerType", layerType);
    fields("IsTestMode", IsTestMode);
    fields("UseDefaultAnimation", UseDefaultAnimation);
}

void UIWindowAnimation::BindWindow() {
    if (!m_agiles.empty())
        return;
    if (UseDefaultAnimation)
        id = DefaultAnimation;
    // Inactive players are bound too, since whether one is active is asked at each moment. Blank
    // ids are left out, and a repeated id throws.
    for (const Handle<UIAgileObject>& player : Owner().GetAllInChildren<UIAgileObject>(Inactive::Include)) {
        if (!IsBlank(player->id) && !m_agiles.emplace(player->id, player).second)
            throw std::invalid_argument(
                fmt::format("{} has two players with the id \"{}\"", Owner().Name(), player->id));
    }
}

void UIWindowAnimation::Play(UIWindowAnimationType moment) {
    // Looked up once and kept, so a later change of id has no effect after a schema has been
    // found.
    if (!m_windowData)
        m_windowData = AgileDB::GetWindowSchema(id);
    m_playingCount = 0;
    m_playedCount = 0;
    if (m_windowData && moment == UIWindowAnimationType::Show)
        PlayMoment(m_windowData->Show, m_windowData->ShowSubs);
    else if (m_windowData && moment == UIWindowAnimationType::Hide)
        PlayMoment(m_windowData->Hide, m_windowData->HideSubs);
    else if (m_windowData && moment == UIWindowAnimationType::Idle)
        PlayMoment(m_windowData->Idle, m_windowData->IdleSubs);

    // With nothing to wait for, because no agile was started or all of them are endless, the
    // moment is over at once.
    if (m_playingCount == 0)
        OnWindowPlayOver();
}

void UIWindowAnimation::OnComplete() {
    UIAgileObject::OnComplete();
    if (++m_playedCount == m_playingCount)
        OnWindowPlayOver();
}

void UIWindowAnimation::PlayMoment(const std::string& agile, std::vector<UIWindowSchema::SubSchema>& subs) {
    if (AgileDB::Contains(agile))
        PlayCounted(*this, agile);

    // Runs over a copy, since a callback that plays the moment again would erase from `subs`
    // during the loop.
    for (const UIWindowSchema::SubSchema& sub : std::vector(subs)) {
        const auto known = m_agiles.find(sub.objectId);
        if (known == m_agiles.end()) {
            core::GameDebug::LogError("UIWindowAnimation",
                                      Owner().Name() + " lose agile " + sub.agile + " objectId:" + sub.objectId);
        } else if (known->second && known->second->Owner().IsActiveInHierarchy()) {
            // An endless agile reports its end at once, but is not one of those that the moment waits for.
            UIAgileObject& player = known->second->OnAllComplete(nullptr);
            if (PlayCounted(player, sub.agile))
                player.OnAllComplete(Bind([this] { CountPlayedAgiles(); }));
        }
    }
    // Drops entries whose id is unknown, so their error is logged only once. Players that are
    // merely inactive stay for the next time.
    std::erase_if(subs, [this](const UIWindowSchema::SubSchema& sub) { return !m_agiles.contains(sub.objectId); });
}

bool UIWindowAnimation::PlayCounted(UIAgileObject& player, const std::string& agile) {
    player.Play(agile);
    // Asked after Play, which is what sets the state.
    if (player.State() == AnimState::Looping)
        return false;
    ++m_playingCount;
    return true;
}

void UIWindowAnimation::CountPlayedAgiles() {
    // The last sub to finish ends the moment only if the window's own agile has been played;
    // otherwise OnComplete can still do so.
    if (++m_playedCount == m_playingCount && State() == AnimState::Played)
        OnWindowPlayOver();
}

} // namespace ui
