/*
 * Reads clips from JSON and answers what a clip holds at a given time. FromJson gives each member
 * of "tracks" to a fresh TrackReader, which settles the property and its width first and then
 * checks the keys against them. A width above 0 means numbers, which Sample blends; a width of 0
 * means a value that changes in steps, found through KeyAt and AuthoredValue. Wrap turns time
 * played into a time inside the clip, while ForEachEvent needs it unwrapped to count the laps.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/Property.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/JsonAsset.h"
#include "engine/scene/Component.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace engine {

REGISTER_ASSET(Clip);

namespace {

using Target = ClipTrack::Target;
using Blend = ClipTrack::Blend;

// The width is the largest number of components a key may list; 0 marks a property that changes in
// steps.
struct NamedProperty {
    std::string_view name;
    Target target;
    Blend blend;
    int width;
};

constexpr std::array NamedProperties{
    NamedProperty{"position", Target::Position, Blend::Replace, 3},
    NamedProperty{"offset", Target::Position, Blend::Add, 3},
    NamedProperty{"angles", Target::Angles, Blend::Replace, 3},
    NamedProperty{"turn", Target::Angles, Blend::Add, 3},
    NamedProperty{"scale", Target::Scale, Blend::Replace, 3},
    NamedProperty{"stretch", Target::Scale, Blend::Multiply, 3},
    NamedProperty{"color", Target::Color, Blend::Replace, 4},
    NamedProperty{"tint", Target::AllColors, Blend::Multiply, 3},
    NamedProperty{"alpha", Target::Alpha, Blend::Replace, 1},
    NamedProperty{"fade", Target::AllAlphas, Blend::Multiply, 1},
    NamedProperty{"active", Target::Active, Blend::Replace, 0},
};

// The width limits the letters: with 3, "z" and "b" give 2 but "w" fails, and with 0 every letter
// fails. The size check keeps "xy" from passing as a substring.
int AxisNamed(const std::string& name, int width) {
    for (const std::string_view axes : {"xyzw", "rgba"}) {
        if (name.size() == 1 && axes.substr(0, width).find(name) != std::string_view::npos)
            return static_cast<int>(axes.find(name));
    }
    throw FormatError(fmt::format("there is no axis \"{}\"", name));
}

// Turns one member of "tracks" into a track, checking it against a stand-in for the component that it names.
class TrackReader {
public:
    explicit TrackReader(FieldReader& reader) : m_reader(reader) {}

    // "Door:angles.y" gives the path "Door", the target Angles and axis 1. The last colon divides,
    // so a path may contain colons itself. Good for one call, as the track is moved out at the
    // end.
    ClipTrack Read(const std::string& name, const Json& json) {
        const size_t colon = name.rfind(':');
        if (colon != std::string::npos)
            m_track.path = name.substr(0, colon);
        ReadProperty(Split(colon == std::string::npos ? name : name.substr(colon + 1), '.'));

        // A bare value stands for one key at time 0: [1, 2, 3] becomes [[0, [1, 2, 3]]]. Both
        // forms leave at least one key, which Sample and FromJson rely on.
        const bool isConstant = !json.is_array() || json.empty() || !json[0].is_array();
        // Only a track that changes in steps keeps its keys as authored; the others are read where they stand.
        std::optional<Json> constant;
        if (isConstant)
            constant = Json::array({Json::array({0, json})});
        const Json& keys = constant ? *constant : json;
        for (const Json& key : keys)
            ReadKey(key);
        if (m_propertyWidth == 0)
            m_track.authoredKeys =
                constant ? std::make_shared<const Json>(std::move(*constant)) : std::make_shared<const Json>(json);
        return std::move(m_track);
    }

private:
    void ReadProperty(const std::vector<std::string>& words) {
        // Counts the words that name the property: one for "position", two for a component and its
        // field. One further word is an axis; with more than that, AxisNamed gets width 0 and
        // throws.
        size_t used = 1;
        const auto named = std::ranges::find(NamedProperties, words.at(0), &NamedProperty::name);
        if (named != NamedProperties.end()) {
            m_track.target = named->target;
            m_track.blend = named->blend;
            m_propertyWidth = named->width;
        } else if (words.size() > 1) {
            ReadField(words[0], words[1]);
            used = 2;
        } else {
            throw FormatError("there is no such property");
        }
        if (words.size() > used)
            m_track.axis = AxisNamed(words.back(), words.size() == used + 1 ? m_propertyWidth : 0);
    }

    void ReadField(const std::string& type, const std::string& name) {
        m_standIn = ComponentTypes::Create(type);
        m_track.component = type;
        m_track.field = name;
        m_track.target = name == "enabled" ? Target::Enabled : Target::Field;
        // Leaves m_field null and the width 0, so CheckStep expects a boolean.
        if (m_track.target == Target::Enabled)
            return;

        m_standIn->Describe(m_fields);
        m_field = m_fields.Find(name);
        if (!m_field)
            throw FormatError("there is no such field");
        const std::optional<Property> property = Property::OfField(*m_standIn, *m_field);
        m_propertyWidth = property ? property->Width() : 0;
    }

    void ReadKey(const Json& json) {
        if (!json.is_array() || json.size() < 2 || json.size() > 3)
            throw FormatError("a key is [time, value] or [time, value, ease]");
        ClipTrack::Key key;
        ReadValue(key.time, json[0], m_reader);
        // The first key may not lie before 0. Equal times are allowed and make the value jump.
        if (key.time < (m_track.keys.empty() ? 0 : m_track.keys.back().time))
            throw FormatError("the keys are not in order of time");
        if (json.size() == 3)
            ReadValue(key.ease, json[2], m_reader);

        // The widest key decides the width of the whole track.
        if (m_propertyWidth > 0)
            m_track.width = std::max(m_track.width, ReadNumbers(key.value, json[1]));
        else
            CheckStep(json[1]);
        m_track.keys.push_back(key);
    }

    // Gives how many were authored. The others are neutral, for a track whose keys differ in that.
    int ReadNumbers(Vec4& value, const Json& json) {
        if (json.is_number()) {
            // Fills all components, so the number is there whichever axis the track has. For a
            // scale without an axis, z stays neutral: 2 gives (2, 2, 1, 2).
            value = Vec4(json.get<float>());
            if (m_track.target == Target::Scale && m_track.axis < 0)
                value.z = 1;
            return 1;
        }
        if (m_track.axis >= 0 || m_propertyWidth == 1)
            throw FormatError("expected one number");
        if (json.is_string()) {
            Color color;
            ReadValue(color, json, m_reader);
            // An opaque colour counts as 3 numbers, so by itself it does not make the track wide
            // enough to include alpha.
            value = {color.r, color.g, color.b, color.a};
            return color.a == 1 ? 3 : 4;
        }

        std::vector<float> numbers;
        ReadValue(numbers, json, m_reader);
        if (Count(numbers) < 2 || Count(numbers) > m_propertyWidth)
            throw FormatError(fmt::format("expected from 2 to {} numbers", m_propertyWidth));
        // Components left out get the neutral value: [2, 3] gives (2, 3, 1, 1) for a scale and (2,
        // 3, 0, 1) for a position.
        value = m_track.target == Target::Scale ? Vec4(1) : Vec4(0, 0, 0, 1);
        for (int i = 0; i < Count(numbers); ++i)
            value[i] = numbers[i];
        return Count(numbers);
    }

    // The value read is dropped. Reading it here makes a value of the wrong kind fail at loading
    // instead of during play.
    void CheckStep(const Json& json) {
        bool flag = false;
        if (m_field)
            m_field->type->read(m_field->value, json, m_reader);
        else
            ReadValue(flag, json, m_reader);
    }

    FieldReader& m_reader;
    ClipTrack m_track;
    int m_propertyWidth = 0;
    std::unique_ptr<Component> m_standIn;
    Fields m_fields;
    const Field* m_field = nullptr;
};

ClipEvent ReadEvent(const Json& json, FieldReader& reader) {
    if (!json.is_array() || json.size() < 2 || json.size() > 3)
        throw FormatError("an event is [time, name] or [time, name, text or number]");
    ClipEvent event;
    ReadValue(event.time, json[0], reader);
    ReadValue(event.name, json[1], reader);
    if (json.size() == 3 && json[2].is_number())
        ReadValue(event.number, json[2], reader);
    else if (json.size() == 3)
        ReadValue(event.text, json[2], reader);
    return event;
}

} // namespace

// Gives the last key at or before the time, or 0 when the time precedes them all. With keys at 0,
// 1, 1 and 2, time 1 gives index 2, the later of the equal pair.
size_t ClipTrack::KeyAt(float time) const {
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time)
        ++index;
    return index;
}

Vec4 ClipTrack::Sample(float time) const {
    const size_t index = KeyAt(time);
    const Key& from = keys[index];
    // Holds the first value before the first key and the last value after the last. Past this line
    // to.time > time > from.time, so the division below cannot be by zero.
    if (index + 1 == keys.size() || time <= from.time)
        return from.value;
    const Key& to = keys[index + 1];
    // The ease belongs to the key being approached. Between keys at 1 and 3, time 1.5 passes 0.25
    // to Eased; the unclamped blend lets an ease overshoot.
    return LerpUnclamped(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

// Takes an index from KeyAt, as the authored keys have the same order. Meant for tracks that
// change in steps, since the others leave authoredKeys unset.
const Json& ClipTrack::AuthoredValue(size_t key) const {
    return Require(authoredKeys).at(key).at(1);
}

std::shared_ptr<Clip> Clip::Decode(const AssetData& data) {
    return DecodeJsonAsset<Clip>(data);
}

std::shared_ptr<Clip> Clip::FromJson(const Json& json, FieldReader& reader) {
    auto clip = std::make_shared<Clip>();
    std::optional<float> length;
    field_detail::ForEachMember(json, [&](const std::string& member, const Json& value) {
        if (member == "name") {
            clip->SetName(field_detail::TextOf(value));
        } else if (member == "length") {
            ReadValue(length, value, reader);
        } else if (member == "loop") {
            ReadValue(clip->m_loops, value, reader);
        } else if (member == "tracks") {
            field_detail::ForEachMember(value, [&](const std::string& name, const Json& keys) {
                clip->m_tracks.push_back(TrackReader(reader).Read(name, keys));
            });
        } else if (member == "events") {
            field_detail::ForEachItem(value,
                                      [&](const Json& item) { clip->m_events.push_back(ReadEvent(item, reader)); });
        } else {
            throw FormatError("there is no such field");
        }
    });

    // Stable, so events at the same time keep their authored order. ForEachEvent relies on the
    // sorting to visit them in playing order.
    std::ranges::stable_sort(clip->m_events, {}, &ClipEvent::time);
    const float lastEvent = clip->m_events.empty() ? 0 : clip->m_events.back().time;
    clip->m_length = lastEvent;
    for (const ClipTrack& track : clip->m_tracks)
        clip->m_length = std::max(clip->m_length, track.keys.back().time);
    // An authored length may cut tracks short or extend the clip, but may not drop an event. With
    // keys up to 1.5 and an event at 2 the length is 2 by default, and "length": 1 fails.
    clip->m_length = length.value_or(clip->m_length);
    if (clip->m_length < lastEvent)
        throw FormatError("the clip ends before its last event");
    return clip;
}

// With length 2, a played time of 5 gives 1 when looping and 2 otherwise. A clip of length 0 is
// clamped even when it loops, as it has no lap to repeat.
float Clip::Wrap(float played, bool loop) const {
    return loop && m_length > 0 ? Repeat(played, m_length) : Clamp(played, 0.0f, m_length);
}

// Visits the events from `from` up to but not including `to`, so consecutive calls that share a
// boundary do not visit an event twice. Both are times played, not wrapped. Equal times visit
// nothing.
void Clip::ForEachEvent(float from, float to, bool loop, const std::function<void(const ClipEvent&)>& visit) const {
    if (m_events.empty() || from == to)
        return;

    // Backwards is forwards through the mirror image.
    const bool forward = to > from;
    // Looping backwards from 0.5 to -1 at length 2 becomes 1.5 to 3. An event at 0.2 mirrors to
    // 1.8 and is visited in lap 0; one at 1.9 mirrors to 0.1 and comes at 2.1, in lap 1.
    const auto mirror = [&](float time) { return forward ? time : m_length - time; };
    const float begin = mirror(from);
    float end = mirror(to);
    int firstLap = 0;
    int lastLap = 0;
    if (loop && m_length > 0) {
        firstLap = FloorToInt(begin / m_length);
        // A clip that does not loop has already had its events once `begin` reaches the end. The
        // check for begin > 0 still lets a clip of length 0 give its events when it starts at 0.
        lastLap = FloorToInt(end / m_length);
    } else if (begin > 0 && begin >= m_length) {
        return;
    } else if (end >= m_length) {
        // Otherwise an event exactly at the end would be lost, because `end` is exclusive and the
        // next call returns early.
        end = std::numeric_limits<float>::infinity();
    }

    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (size_t i = 0; i < m_events.size(); ++i) {
            // Mirrored times run in the opposite order, so going backwards reads the list from its
            // end.
            const ClipEvent& event = m_events[forward ? i : m_events.size() - 1 - i];
            const float time = static_cast<float>(lap) * m_length + mirror(event.time);
            // A lap that is over has had all its events, also one at its very end.
            if (time >= begin && (time < end || lap < lastLap))
                visit(event);
        }
    }
}

} // namespace engine
