#include "ui/agile/tables/AgileDB.h"

#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "engine/util/Strings.h"
#include "ui/agile/tables/JsonTemplate.h"

namespace ui {

namespace {

template <class Record>
std::vector<Record> ReadTable(const AgileDB::Source& source, const std::string& file) {
    try {
        if (const std::optional<std::string> text = source(file))
            return JsonTemplate<Record>::Parse(*text).values;
        core::Debug::LogErrorFormat("the tween table {} is missing", file);
    } catch (const std::exception& error) {
        core::Debug::LogErrorFormat("the tween table {} is malformed: {}", file, error.what());
    }
    return {};
}

template <class Map>
void AddUnique(Map& map, const std::string& key, typename Map::mapped_type value) {
    if (!map.emplace(key, std::move(value)).second)
        throw std::invalid_argument(fmt::format("a tween table has \"{}\" twice", key));
}

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

void AgileDB::Load() {
    Load([](const std::string& file) -> std::optional<std::string> {
        const auto asset = content::GameBundleManager::GetTextAsset(file);
        return asset ? std::optional(asset->Text()) : std::nullopt;
    });
}

void AgileDB::Load(const Source& source) {
    if (Find())
        return;
    Create().LoadTables(source);
    core::GameDebug::Log("Agile", "装载Runtime AgileDB数据完毕");
}

const Agile* AgileDB::GetAgile(const std::string& name) {
    return Find() && !engine::IsBlank(name) ? Lookup(Instance().m_agileMap, name) : nullptr;
}

UIWindowSchema* AgileDB::GetWindowSchema(const std::string& objectId) {
    if (!Find())
        return nullptr;
    std::vector<UIWindowSchema>& windows = Instance().m_windows;
    const auto schema = std::ranges::find(windows, objectId, &UIWindowSchema::objectId);
    return schema == windows.end() ? nullptr : &*schema;
}

const AgileComplex* AgileDB::GetComplex(const std::string& name) {
    return Find() ? Lookup(Instance().m_complexes, name) : nullptr;
}

void AgileDB::AddComplex(const AgileComplex& complex) {
    AddUnique(Instance().m_complexes, complex.name, complex);
}

void AgileDB::FillTweenerData(AnimationData& step) {
    const auto fill = [&step](auto& track, const auto& map) {
        if (const auto* indexed = Lookup(map, step.name))
            track = *indexed;
    };
    const AgileDB& tables = Instance();
    fill(step.posData, tables.m_posMap);
    fill(step.scaleData, tables.m_scaleMap);
    fill(step.rotateData, tables.m_rotateMap);
    fill(step.alphaData, tables.m_alphaMap);
    fill(step.colorData, tables.m_colorMap);
}

template <class Track>
AgileDB::TrackMap<Track> AgileDB::TranslateTweenerToMap(const std::vector<Track>& list) {
    TrackMap<Track> map;
    for (const Track& track : list)
        AddUnique(map, track.id, std::make_shared<Track>(track));
    return map;
}

void AgileDB::LoadTables(const Source& source) {
    m_posMap = TranslateTweenerToMap(ReadTable<TweenerData_Pos>(source, "TweenerPos.json"));
    m_scaleMap = TranslateTweenerToMap(ReadTable<TweenerData_Scale>(source, "TweenerScale.json"));
    m_rotateMap = TranslateTweenerToMap(ReadTable<TweenerData_Rotation>(source, "TweenerRotate.json"));
    m_alphaMap = TranslateTweenerToMap(ReadTable<TweenerData_Alpha>(source, "TweenerAlpha.json"));
    m_colorMap = TranslateTweenerToMap(ReadTable<TweenerData_Color>(source, "TweenerColor.json"));
    m_windows = ReadTable<UIWindowSchema>(source, "WindowSchema.json");
    for (Agile& agile : ReadTable<Agile>(source, "Agile.json")) {
        for (AgileData& step : agile.datas)
            step.FillData();
        AddUnique(m_agileMap, agile.Name, agile);
    }
}

} // namespace ui
