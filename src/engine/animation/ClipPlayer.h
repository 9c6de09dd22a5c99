#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Component.h"
#include "engine/util/OrderedMap.h"

#include <deque>
#include <map>
#include <optional>

namespace engine {

// Plays named clips on its object, one at a time. A clip that ends or is stopped leaves its last pose. Disabling the
// player pauses it; deactivating its object stops it.
//
//     {"type": "ClipPlayer", "clips": {"Open": "Door_Open", "Shut": {...}}, "clip": "Open", "autoPlay": true}
class ClipPlayer : public Component {
public:
    void Describe(Fields& fields) override;

    void AddClip(const std::string& name, std::shared_ptr<Clip> clip);
    // Null when there is none.
    std::shared_ptr<Clip> FindClip(const std::string& name) const;

    // The one that Play() and automatic play take: as authored, else the first.
    std::string DefaultClipName() const;
    std::shared_ptr<Clip> DefaultClip() const { return FindClip(DefaultClipName()); }
    void SetDefaultClip(std::string name) { m_defaultClip = std::move(name); }
    // Whether the default clip starts whenever the player becomes live with nothing playing.
    void SetAutoPlay(bool autoPlay) { m_autoPlay = autoPlay; }

    // False for an unknown name. A clip that is playing goes on; any other starts from its time, which is 0 unless set.
    bool Play() { return Play(DefaultClipName()); }
    bool Play(const std::string& name);
    // Plays from the start, whatever was playing.
    bool Restart(const std::string& name);
    // Plays it when everything before it has ended.
    void PlayQueued(const std::string& name);
    void Stop();
    // Sets the time of every clip to 0.
    void Rewind();

    bool IsPlaying() const { return m_playing; }
    bool IsPlaying(const std::string& name) const { return m_playing && m_current == name; }
    // The clip that plays or played last.
    const std::string& CurrentClipName() const { return m_current; }

    float TimeOf(const std::string& name) const;
    void SetTime(const std::string& name, float seconds);
    // Below zero the clip runs backwards from its time, and ends at 0.
    void SetSpeed(const std::string& name, float speed);
    // A factor on the speed of every clip.
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    // Poses the objects now, as the playing clip has them at its time.
    void Sample();
    // Stops, and poses the objects as that clip has them at that time. False for an unknown name.
    bool ShowFrame(const std::string& name, float seconds);

    // With the clip's name: when it has ended, and each time round a loop.
    Event<const std::string&> Completed;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // `loop` takes the place of the clip's own setting.
    bool Begin(const std::string& name, std::optional<bool> loop);
    // Stops, and puts back what the last clip moved.
    void ReturnToRest();

private:
    struct Cursor {
        float time = 0;
        float speed = 1;
    };

    void Animate() override;
    void End();

    OrderedMap<std::string, std::shared_ptr<Clip>> m_clips;
    std::string m_defaultClip;
    bool m_autoPlay = true;
    float m_timeScale = 1;

    Pose m_pose;
    Pose::Binding m_binding;
    std::map<std::string, Cursor> m_cursors;
    std::deque<std::string> m_queue;
    std::string m_current;
    bool m_playing = false;
    bool m_looping = false;
    // Tells a frame's work that a handler has started or stopped something.
    int m_playCount = 0;
};

} // namespace engine
