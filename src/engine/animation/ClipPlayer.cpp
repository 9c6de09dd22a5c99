/*
 * Moves a cursor through one named clip at a time and poses the owner's objects through a binding.
 * Begin ties the clip to the objects, Animate advances the cursor, applies the binding and sends
 * events, and End resets the cursor and takes the next clip from the queue. Starting and stopping
 * both raise m_playCount, by which Animate learns that a hook or handler has changed what plays.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
    fields("clips", m_clips);
    fields("clip", m_defaultClip);
    fields("autoPlay", m_autoPlay);
    fields("timeScale", m_timeScale);
}

void ClipPlayer::AddClip(const std::string& name, std::shared_ptr<Clip> clip) {
    m_clips[name] = std::move(clip);
}

std::shared_ptr<Clip> ClipPlayer::FindClip(const std::string& name) const {
    const auto found = m_clips.find(name);
    return found == m_clips.end() ? nullptr : found->second;
}

std::string ClipPlayer::DefaultClipName() const {
    return m_defaultClip.empty() && !m_clips.empty() ? m_clips.begin()->first : m_defaultClip;
}

bool ClipPlayer::Play(const std::string& name) {
    if (!FindClip(name))
        return false;
    m_queue.clear();
    return Begin(name, std::nullopt);
}

bool ClipPlayer::Restart(const std::string& name) {
    SetTime(name, 0);
    return Play(name);
}

void ClipPlayer::PlayQueued(const std::string& name) {
    if (!m_playing)
        Play(name);
    else if (FindClip(name))
        m_queue.push_back(name);
}

// Keeps the binding, so the objects hold their pose until ReturnToRest or the next Begin releases
// it.
void ClipPlayer::Stop() {
    ++m_playCount;
    m_queue.clear();
    if (std::exchange(m_playing, false))
        SetTime(m_current, 0);
}

void ClipPlayer::Rewind() {
    for (auto& [name, cursor] : m_cursors)
        cursor.time = 0;
}

float ClipPlayer::TimeOf(const std::string& name) const {
    const auto cursor = m_cursors.find(name);
    return cursor == m_cursors.end() ? 0 : cursor->second.time;
}

void ClipPlayer::SetTime(const std::string& name, float seconds) {
    m_cursors[name].time = seconds;
}

void ClipPlayer::SetSpeed(const std::string& name, float speed) {
    m_cursors[name].speed = speed;
}

void ClipPlayer::Sample() {
    if (m_playing)
        m_binding.Apply(m_binding.GetClip()->Wrap(TimeOf(m_current), m_looping));
}

bool ClipPlayer::ShowFrame(const std::string& name, float seconds) {
    if (!Begin(name, false))
        return false;
    SetTime(name, seconds);
    Sample();
    Stop();
    return true;
}

void ClipPlayer::OnEnable() {
    if (m_autoPlay && !m_playing)
        Play();
}

void ClipPlayer::OnDisable() {
    // While the object is still active this is a pause: m_playing and the cursor stay, and
    // OnEnable starts nothing over them.
    if (!Owner().IsActiveInHierarchy())
        Stop();
}

bool ClipPlayer::Begin(const std::string& name, std::optional<bool> loop) {
    const std::shared_ptr<Clip> clip = FindClip(name);
    if (!clip)
        return false;
    if (m_playing && m_current != name)
        SetTime(m_current, 0);

    ++m_playCount;
    m_current = name;
    m_playing = true;
    m_looping = loop.value_or(clip->Loops());
    // Binding before releasing lets both clips share slots for a moment, so a property that both
    // drive keeps its rest instead of taking the old clip's last pose for one.
    Pose::Binding previous = std::exchange(m_binding, m_pose.Bind(clip, Owner()));
    m_pose.Release(previous, Pose::Leave::AsItIs);
    SetTicking(true);
    return true;
}

void ClipPlayer::ReturnToRest() {
    Stop();
    m_pose.Release(m_binding, Pose::Leave::AtRest);
}

void ClipPlayer::Animate() {
    if (!m_playing) {
        SetTicking(false);
        return;
    }

    // Held here because a handler may start another clip, which replaces m_binding and its hold on
    // this one.
    const std::shared_ptr<Clip> clip = m_binding.GetClip();
    Cursor& cursor = m_cursors[m_current];
    const float speed = cursor.speed * m_timeScale;
    const float from = cursor.time;
    const float to = from + Time::Delta() * speed;
    // With a length of 1, a step from 0.95 to 1.05 passes the end; backwards, the end is 0.
    const bool passedEnd = speed < 0 ? to <= 0 : to >= clip->Length();
    cursor.time = clip->Wrap(to, m_looping);

    // Taken before Apply, since a stepped track that switches objects may already stop the player;
    // events and completion are then dropped.
    const int play = m_playCount;
    m_binding.Apply(cursor.time);
    if (clip->HasEvents()) {
        clip->ForEachEvent(from, to, m_looping, [&](const ClipEvent& event) {
            if (play == m_playCount)
                Owner().Send({event.name, event.text, event.number, GetNode()});
        });
    }
    if (play != m_playCount || !passedEnd)
        return;

    // A looping clip of no length would pass its end every frame, so ticking stops instead of
    // Completed firing each time.
    if (!m_looping)
        End();
    else if (clip->Length() > 0)
        Completed(std::string(m_current));
    else
        SetTicking(false);
}

void ClipPlayer::End() {
    const std::string ended = m_current;
    m_playing = false;
    SetTime(ended, 0);
    // The next clip starts before Completed is raised, so a handler that calls Play has the last
    // word.
    if (!m_queue.empty()) {
        const std::string next = std::move(m_queue.front());
        m_queue.pop_front();
        Begin(next, std::nullopt);
    }
    Completed(ended);
}

} // namespace engine
