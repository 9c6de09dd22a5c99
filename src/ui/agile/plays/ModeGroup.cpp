/*
 * Plays one agile on several members, each through a BaseMode play that the subclass makes. The
 * setters only store settings; Play hands them to the members one by one, so they must be called
 * first. Each member's completion counts down, and the last one releases the group to its pool.
 */
#include "ui/agile/plays/ModeGroup.h"

#include "engine/scene/Node.h"
#include "ui/agile/AgileManager.h"
#include "ui/agile/AgileState.h"

namespace ui {

using namespace engine;

ModeGroup& ModeGroup::MoveTo(Vec3 to) {
    m_settings.m_moveTo = to;
    return *this;
}

ModeGroup& ModeGroup::ScaleTo(Vec3 to) {
    m_settings.m_scaleTo = to;
    return *this;
}

ModeGroup& ModeGroup::RotateTo(Vec3 to) {
    m_settings.m_rotateTo = to;
    return *this;
}

ModeGroup& ModeGroup::OnComplete(Callback callback) {
    m_settings.m_onComplete = std::move(callback);
    return *this;
}

ModeGroup& ModeGroup::OnStart(Callback callback) {
    m_settings.m_onStart = std::move(callback);
    return *this;
}

ModeGroup& ModeGroup::SetTimeScale(float factor) {
    m_settings.m_timeScale = factor;
    return *this;
}

ModeGroup& ModeGroup::DelySapce(float seconds) {
    m_settings.m_dely = seconds;
    return *this;
}

void ModeGroup::Play() {
    // One more than the members, so that those that complete at once cannot release the group under this loop.
    const int count = Count(m_members);
    // Three members start the count at 4: the loop's own CountDown takes one and each completion
    // another. An empty group starts at 1 and is released at once.
    m_unfinished = count + 1;
    for (int index = 0; index < count; ++index)
        PlayMember({m_members[index], index, index == count - 1});
    CountDown();
}

void ModeGroup::Begin(const std::string& agile, std::vector<NodeHandle> members) {
    // A group from the pool would otherwise keep the callbacks and targets of its last use.
    m_settings = {};
    m_agileName = agile;
    m_members = std::move(members);
}

void ModeGroup::PlayMember(const GroupEventArgs& member) {
    const std::shared_ptr<BaseMode> play = MakePlay(m_agileName, member.obj);
    // The callbacks share ownership, so the group lives until its members are done with it.
    const std::shared_ptr<ModeGroup> self = shared_from_this();
    // With 0.2 seconds, members 0, 1 and 2 wait 0, 0.2 and 0.4.
    if (m_settings.m_dely > 0)
        play->Delay(m_settings.m_dely * static_cast<float>(member.index));
    play->OnStart([self, member](NodeHandle) { Invoke(self->m_settings.m_onStart, member); });
    play->OnAllComplete([self, member] {
        // Runs before the countdown, which may release the group and let its settings be replaced.
        Invoke(self->m_settings.m_onComplete, member);
        self->CountDown();
    });
    play->SetTimeScale(m_settings.m_timeScale).ScaleTo(m_settings.m_scaleTo).RotateTo(m_settings.m_rotateTo);
    if (BaseMode::IsSet(m_settings.m_moveTo))
        play->MoveTo(m_settings.m_moveTo.x, m_settings.m_moveTo.y);
    play->Play();
}

void ModeGroup::CountDown() {
    if (--m_unfinished == 0)
        Release();
}

void Mode1Group::Prepare(const std::string& agile, int count) {
    // The handles are all null, since MakePlay here ignores the member. A negative count gives an
    // empty group.
    Begin(agile, std::vector<NodeHandle>(std::max(count, 0)));
}

std::shared_ptr<BaseMode> Mode1Group::MakePlay(const std::string& agile, NodeHandle) const {
    return AgileManager::Mode1(agile);
}

void Mode1Group::Release() {
    AgilePool<Mode1Group>::Give(*this);
}

std::shared_ptr<BaseMode> Mode2Group::MakePlay(const std::string& agile, NodeHandle member) const {
    return AgileManager::Mode2(agile, member);
}

void Mode2Group::Release() {
    AgilePool<Mode2Group>::Give(*this);
}

} // namespace ui
