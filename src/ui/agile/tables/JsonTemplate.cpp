/*
 * Turns the JSON text of a tween table into records. Parse reads the "values" list, and Members
 * fetches each named member and passes it to the Read overload for its type. Structures go on to a
 * List function, which names their members and so leads back into Members until plain values are
 * reached. A new field needs a line in the List of its record, or it keeps its default.
 */
#include "ui/agile/tables/JsonTemplate.h"

#include "engine/scene/Fields.h"
#include "engine/util/Numbers.h"
#include "ui/agile/tables/Agile.h"

#include <nlohmann/json.hpp>

namespace ui {

using namespace engine;

namespace {

// Reads the members of one JSON object into a record.
class Members {
public:
    explicit Members(const Json& object) : m_object(object) {
        if (!object.is_object())
            throw FormatError("expected an object");
    }

    // A member that is absent or null leaves the value untouched, so the defaults of the record
    // apply. Names must match exactly, including case.
    template <class T>
    void operator()(const char* name, T& value) const {
        if (const auto member = m_object.find(name); member != m_object.end() && !member->is_null())
            Read(value, *member);
    }

private:
    // Handles whatever is neither a vector nor a shared pointer. Enums are stored as integers,
    // plain values and curves go through the field reader, and the rest needs a List overload.
    // Those overloads stand further down; the call finds them through its Members argument when
    // the template is instantiated.
    template <class T>
    static void Read(T& value, const Json& json) {
        FieldReader reader(AssetResolver::Current());
        if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(json.get<int>());
        else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Curve>)
            ReadValue(value, json, reader);
        else
            List(value, Members(json));
    }

    // Each item is appended first and then filled in place, so the item type needs a default
    // constructor.
    template <class T>
    static void Read(std::vector<T>& values, const Json& json) {
        field_detail::ForEachItem(json, [&](const Json& item) { Read(values.emplace_back(), item); });
    }

    template <class T>
    static void Read(std::shared_ptr<T>& value, const Json& json) {
        // Made only when the member is present. Without it the pointer stays null, and UsedTrack
        // treats the track as unused even if its flag is set.
        value = std::make_shared<T>();
        Read(*value, json);
    }

    // Only a reference, so the JSON must outlive this reader.
    const Json& m_object;
};

// Coordinates can be left out: {"x": 5} changes x and keeps y and z.
void List(Vec3& vector, const Members& in) {
    in("x", vector.x);
    in("y", vector.y);
    in("z", vector.z);
}

void List(Color& color, const Members& in) {
    in("r", color.r);
    in("g", color.g);
    in("b", color.b);
    in("a", color.a);
}

void List(TweenerEffectData& effect, const Members& in) {
    in("effect", effect.effect);
    in("delay", effect.delay);
    in("sort", effect.sort);
    in("asChild", effect.asChild);
    in("scale", effect.scale);
    in("offset", effect.offset);
}

// The members common to all five kinds of track. It is a template so that from and to are read in
// the type that each track declares.
template <class Track>
void ListTrack(Track& track, const Members& in) {
    in("hanging", track.hanging);
    in("id", track.id);
    in("curve", track.curve);
    in("type", track.type);
    in("duration", track.duration);
    in("dely", track.dely);
    in("sound", track.sound);
    in("effect", track.effect);
    in("from", track.from);
    in("to", track.to);
}

void List(TweenerData_Pos& track, const Members& in) {
    ListTrack(track, in);
    in("useCurve", track.useCurve);
    in("mode", track.mode);
    in("curve1", track.curve1);
    in("posType", track.posType);
    in("curveMoves", track.curveMoves);
}

void List(TweenerData_Scale& track, const Members& in) {
    ListTrack(track, in);
    in("curve1", track.curve1);
    in("scaleType", track.scaleType);
}

void List(TweenerData_Rotation& track, const Members& in) {
    ListTrack(track, in);
    in("rotateType", track.rotateType);
}

// Adds nothing to the common members, but Read looks for a List overload for each record type.
void List(TweenerData_Alpha& track, const Members& in) {
    ListTrack(track, in);
}

void List(TweenerData_Color& track, const Members& in) {
    ListTrack(track, in);
    in("hdr", track.hdr);
}

void List(AgileData& step, const Members& in) {
    in("name", step.name);
    in("endTriggerObj", step.endTriggerObj);
    in("endTrigger", step.endTrigger);
    in("endTriggerCount", step.endTriggerCount);
    in("startTriggerObj", step.startTriggerObj);
    in("startTrigger", step.startTrigger);
    in("startTriggerCount", step.startTriggerCount);
    in("usePos", step.usePos);
    in("useScale", step.useScale);
    in("useAlpha", step.useAlpha);
    in("useRotation", step.useRotation);
    in("useColor", step.useColor);
    // These inline records may not last: AgileDB::FillStep replaces each one for which a table has
    // a record with the step's name as its id.
    in("posData", step.posData);
    in("scaleData", step.scaleData);
    in("alphaData", step.alphaData);
    in("rotateData", step.rotateData);
    in("colorData", step.colorData);
    in("clipName", step.clipName);
}

void List(Agile& agile, const Members& in) {
    in("Name", agile.Name);
    in("Id", agile.Id);
    in("animId", agile.animId);
    // Stored as a number: 2 gives Mode::Window, and without the member it stays Customer.
    in("type", agile.type);
    in("datas", agile.datas);
}

void List(UIWindowSchema::SubSchema& sub, const Members& in) {
    in("objectId", sub.objectId);
    in("agile", sub.agile);
}

void List(UIWindowSchema& schema, const Members& in) {
    in("objectId", schema.objectId);
    in("window", schema.window);
    in("Show", schema.Show);
    in("Hide", schema.Hide);
    in("Idle", schema.Idle);
    in("ShowSubs", schema.ShowSubs);
    in("HideSubs", schema.HideSubs);
    in("IdleSubs", schema.IdleSubs);
}

} // namespace

// Throws on text that is not JSON or whose top level is not an object. An object without "values"
// gives an empty table.
template <class Record>
JsonTemplate<Record> JsonTemplate<Record>::Parse(std::string_view text) {
    const Json json = Json::parse(text);
    const Members in(json);
    JsonTemplate table;
    in("values", table.values);
    return table;
}

// The template's body is visible only here, so each record type that is parsed elsewhere needs its
// line in this list, or the program does not link.
template struct JsonTemplate<TweenerData_Pos>;
template struct JsonTemplate<TweenerData_Scale>;
template struct JsonTemplate<TweenerData_Rotation>;
template struct JsonTemplate<TweenerData_Alpha>;
template struct JsonTemplate<TweenerData_Color>;
template struct JsonTemplate<UIWindowSchema>;
template struct JsonTemplate<Agile>;

} // namespace ui
