/*
 * Loads the tween tables from JSON and answers look-ups by name or id. A Source turns a file name
 * into text, ReadTable parses it into records, and the indexes are then built over the lists.
 * AgileDBRuntime owns the one instance, which the static look-ups of AgileDB reach through
 * Instance(). Once all tables are read, the steps of the agiles are joined to the track records
 * that share their name.
 */
#include "ui/agile/tables/AgileDB.h"

#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "engine/util/Checked.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"
#include "ui/agile/tables/JsonTemplate.h"

namespace ui {

namespace {

template <class Record>
std::vector<Record> ReadTable(const AgileDB::Source& source, const std::string& file) {
    // A missing or malformed table ends as an empty list, so the tables after it still load.
    // Errors thrown by the source itself are caught here as well.
    try {
        if (const std::optional<std::string> text = source(file))
            return JsonTemplate<Record>::Parse(*text).values;
        core::Debug::LogErrorFormat("the tween table {} is missing", file);
    } catch (const std::exception& error) {
        core::Debug::LogErrorFormat("the tween table {} is malformed: {}", file, error.what());
    }
    return {};
}

template <class Record>
std::vector<std::shared_ptr<Record>> ReadShared(const AgileDB::Source& source, const std::string& file) {
    std::vector<std::shared_ptr<Record>> list;
    // The loop keeps the returned vector alive while its records are moved out into shared ones.
    for (Record& record : ReadTable<Record>(source, file))
        list.push_back(std::make_shared<Record>(std::move(record)));
    return list;
}

template <class Map>
void AddUnique(Map& map, const std::string& key, typename Map::mapped_type value) {
    // emplace leaves an existing entry as it is, so the first value stays in the map when this
    // throws.
    if (!map.emplace(key, std::move(value)).second)
        throw std::invalid_argument(fmt::format("a tween table has \"{}\" twice", key));
}

// The pointer goes to the value inside the map. Adding further keys to an unordered_map does not
// move it.
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

void AgileDB::Load() {
    AgileDBRuntime::Load();
}

void AgileDB::Load(const Source& source) {
    AgileDBRuntime::Load(source);
}

AgileDB* AgileDB::Instance() {
    return AgileDBRuntime::Instance();
}

const Agile* AgileDB::GetAgile(const std::string& name) {
    if (!Instance() || engine::IsBlank(name))
        return nullptr;
    Agile* const* agile = Lookup(Instance()->m_agileMap, name);
    return agile ? *agile : nullptr;
}

UIWindowSchema* AgileDB::GetWindowSchema(const std::string& objectId) {
    if (!Instance())
        return nullptr;
    std::vector<UIWindowSchema>& windows = Instance()->m_windows;
    const auto schema = std::ranges::find(windows, objectId, &UIWindowSchema::objectId);
    return schema == windows.end() ? nullptr : &*schema;
}

const AgileComplex* AgileDB::GetComplex(const std::string& name) {
    return Instance() ? Lookup(Instance()->m_complexes, name) : nullptr;
}

// Stores a copy, so the caller's composite may go away. Mode4Agile keeps a pointer to its
// composite during a play, and later additions leave a pointer from GetComplex valid.
void AgileDB::AddComplex(const AgileComplex& complex) {
    AddUnique(engine::Require(Instance()).m_complexes, complex.name, complex);
}

void AgileDB::FillTweenerData(AnimationData& step) {
    if (const AgileDB* tables = Instance())
        tables->FillStep(step);
}

void AgileDB::FillTweenerData() {
    for (Agile& agile : m_agiles) {
        for (AgileData& step : agile.datas)
            FillStep(step);
    }
}

// A miss keeps the record that the step brought along. A hit replaces the pointer, not the
// contents, so steps of the same name in different agiles share one record and a change to it
// shows in all of them.
void AgileDB::FillStep(AnimationData& step) const {
    const auto fill = [&step](auto& track, const auto& map) {
        if (const auto* indexed = Lookup(map, step.name))
            track = *indexed;
    };
    fill(step.posData, m_posMap);
    fill(step.scaleData, m_scaleMap);
    fill(step.rotateData, m_rotateMap);
    fill(step.alphaData, m_alphaMap);
    fill(step.colorData, m_colorMap);
}

// The map is local until it is returned. When a repeated id throws, the index member keeps its
// earlier state, although the list has already been stored.
template <class Track>
AgileDB::TrackMap<Track> AgileDB::TranslateTweenerToMap(const TrackList<Track>& list) {
    TrackMap<Track> map;
    for (const std::shared_ptr<Track>& track : list)
        AddUnique(map, track->id, track);
    return map;
}

void AgileDBRuntime::Load() {
    Load([](const std::string& file) -> std::optional<std::string> {
        const auto asset = content::GameBundleManager::GetTextAsset(file);
        // An asset that is not found becomes an empty optional, which ReadTable logs as a missing
        // table.
        return asset ? std::optional(asset->Text()) : std::nullopt;
    });
}

void AgileDBRuntime::Load(const Source& source) {
    Slot& slot = RuntimeSlot();
    if (slot.m_runtimeInstance)
        return;
    // Kept before anything is read, so that a data error is not met again at every later call.
    slot.m_runtimeInstance = std::make_unique<AgileDBRuntime>();
    slot.m_runtimeInstance->LoadTables(source);
    core::GameDebug::Log("Agile", "装载Runtime AgileDB数据完毕");
}

AgileDBRuntime* AgileDBRuntime::Instance() {
    const Slot* slot = engine::Singletons::Find<Slot>();
    return slot ? slot->m_runtimeInstance.get() : nullptr;
}

AgileDBRuntime::Slot& AgileDBRuntime::RuntimeSlot() {
    return engine::Singletons::Get<Slot>();
}

// The order matters. A repeated id in TweenerScale.json, for instance, leaves the position index
// filled, the scale index empty and every later table unread.
void AgileDBRuntime::LoadTables(const Source& source) {
    m_tweenerPosList = ReadShared<TweenerData_Pos>(source, "TweenerPos.json");
    m_posMap = TranslateTweenerToMap(m_tweenerPosList);
    m_tweenerScaleList = ReadShared<TweenerData_Scale>(source, "TweenerScale.json");
    m_scaleMap = TranslateTweenerToMap(m_tweenerScaleList);
    m_tweenerRotateList = ReadShared<TweenerData_Rotation>(source, "TweenerRotate.json");
    m_rotateMap = TranslateTweenerToMap(m_tweenerRotateList);
    m_tweenerAlphaList = ReadShared<TweenerData_Alpha>(source, "TweenerAlpha.json");
    m_alphaMap = TranslateTweenerToMap(m_tweenerAlphaList);
    m_tweenerColorList = ReadShared<TweenerData_Color>(source, "TweenerColor.json");
    m_colorMap = TranslateTweenerToMap(m_tweenerColorList);
    m_windows = ReadTable<UIWindowSchema>(source, "WindowSchema.json");
    m_agiles = ReadTable<Agile>(source, "Agile.json");
    // Indexed only when the list is complete, since the map holds addresses of its elements and
    // growth would move them.
    for (Agile& agile : m_agiles)
        AddUnique(m_agileMap, agile.Name, &agile);
    // Comes last, because it needs the five track indexes and the agiles.
    FillTweenerData();
}

} // namespace ui
