#pragma once

#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"
#include "engine/util/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The keys of one property of one object.
struct ClipTrack {
    enum class Target { Position, Angles, Scale, Active, Enabled, Color, Alpha, AllColors, AllAlphas, Field };
    // How a value meets the one that the property has at rest.
    enum class Blend { Replace, Add, Multiply };

    struct Key {
        float time = 0;
        Vec4 value{0};
        // The way here from the key before.
        Ease ease = Ease::Linear;
    };

    // The last key at or before the time, else the first.
    size_t KeyAt(float time) const;
    Vec4 Sample(float time) const;
    // For values that are not numbers, and so change in steps.
    const Json& AuthoredValue(size_t key) const;

    std::string path;
    Target target = Target::Position;
    Blend blend = Blend::Replace;
    std::string component;
    std::string field;
    // -1 unless the track names one axis or channel.
    int axis = -1;
    // How many numbers each key gives; 0 for a track that changes in steps.
    int width = 0;
    std::vector<Key> keys;
    std::shared_ptr<const Json> authoredKeys;
};

// Becomes a Message to the object that plays the clip.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string text;
    float number = 0;
};

// Keyframes for an object and those under it; docs/motion.md has the whole format.
//
//     {"loop": false,
//      "tracks": {"scale": [[0, 0], [0.3, 1, "OutBack"]],
//                 "Icon:offset.y": [[0, 40], [0.3, 0, "OutBounce"]],
//                 "Icon:SpriteRenderer.sprite": [[0, "Lamp/Off"], [0.3, "Lamp/On"]]},
//      "events": [[0.3, "OnLit"]]}
class Clip : public Asset {
public:
    static constexpr std::string_view Kind = "clip";

    static std::shared_ptr<Clip> Decode(const AssetData& data);
    static std::shared_ptr<Clip> FromJson(const Json& json, FieldReader& reader);

    float Length() const { return m_length; }
    bool Loops() const { return m_loops; }
    const std::vector<ClipTrack>& Tracks() const { return m_tracks; }

    // The place in the clip after so many seconds of play.
    float Wrap(float played, bool loop) const;
    // Reports the events passed on the way from one playing time to another, which may be backwards. An event at
    // `from` counts; one at `to` only when a single play ends there.
    void ForEachEvent(float from, float to, bool loop, const std::function<void(const ClipEvent&)>& visit) const;
    bool HasEvents() const { return !m_events.empty(); }

private:
    float m_length = 0;
    bool m_loops = false;
    std::vector<ClipTrack> m_tracks;
    std::vector<ClipEvent> m_events;
};

} // namespace engine
