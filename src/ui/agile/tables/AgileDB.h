#pragma once

#include "core/base/SingletonClass.h"
#include "ui/agile/tables/Agile.h"

#include <functional>
#include <optional>
#include <unordered_map>

namespace ui {

// The seven tween tables, loaded once and kept for the run. Find() is null until then, and every look-up misses.
class AgileDB : public core::Manager<AgileDB> {
public:
    // From a table's file name to its text.
    using Source = std::function<std::optional<std::string>(const std::string&)>;

    // From the content bundles. A table that is missing or malformed is logged and left empty; a repeated id or name
    // throws, and what was loaded by then stays.
    static void Load();
    static void Load(const Source& source);

    static bool Contains(const std::string& agileName) { return GetAgile(agileName) != nullptr; }
    // These give null on a miss.
    static const Agile* GetAgile(const std::string& name);
    static UIWindowSchema* GetWindowSchema(const std::string& objectId);
    static const AgileComplex* GetComplex(const std::string& name);

    // No table holds composites: whoever plays one supplies it first.
    static void AddComplex(const AgileComplex& complex);

    // A record whose id is the step's name takes the place of the one that the step spells out.
    static void FillTweenerData(AnimationData& step);

private:
    template <class Track>
    using TrackMap = std::unordered_map<std::string, std::shared_ptr<Track>>;

    template <class Track>
    static TrackMap<Track> TranslateTweenerToMap(const std::vector<Track>& list);

    void LoadTables(const Source& source);

    std::vector<UIWindowSchema> m_windows;
    std::unordered_map<std::string, Agile> m_agileMap;
    std::unordered_map<std::string, AgileComplex> m_complexes;
    TrackMap<TweenerData_Pos> m_posMap;
    TrackMap<TweenerData_Scale> m_scaleMap;
    TrackMap<TweenerData_Rotation> m_rotateMap;
    TrackMap<TweenerData_Alpha> m_alphaMap;
    TrackMap<TweenerData_Color> m_colorMap;
};

} // namespace ui
