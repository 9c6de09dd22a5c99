#pragma once

#include "ui/agile/tables/Agile.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace ui {

// The seven tween tables, loaded once and kept for the run. Instance() is null until then, and every look-up misses.
class AgileDB {
public:
    // From a table's file name to its text.
    using Source = std::function<std::optional<std::string>(const std::string&)>;

    AgileDB() = default;
    AgileDB(const AgileDB&) = delete;
    AgileDB& operator=(const AgileDB&) = delete;
    virtual ~AgileDB() = default;

    // From the content bundles; see AgileDBRuntime.
    static void Load();
    static void Load(const Source& source);
    // Null before the first load.
    static AgileDB* Instance();

    static bool Contains(const std::string& agileName) { return GetAgile(agileName) != nullptr; }
    // These give null on a miss.
    static const Agile* GetAgile(const std::string& name);
    static UIWindowSchema* GetWindowSchema(const std::string& objectId);
    static const AgileComplex* GetComplex(const std::string& name);

    // No table holds composites: whoever plays one supplies it first.
    static void AddComplex(const AgileComplex& complex);

    // A record whose id is the step's name takes the place of the one that the step spells out. Does nothing before
    // the tables are loaded.
    static void FillTweenerData(AnimationData& step);
    // Over every step of every agile, in list order.
    void FillTweenerData();

protected:
    template <class Track>
    using TrackList = std::vector<std::shared_ptr<Track>>;
    template <class Track>
    using TrackMap = std::unordered_map<std::string, std::shared_ptr<Track>>;

    // Throws on an id that the list has twice, with what came before it in the index.
    template <class Track>
    static TrackMap<Track> TranslateTweenerToMap(const TrackList<Track>& list);

    void FillStep(AnimationData& step) const;

    std::vector<UIWindowSchema> m_windows;
    std::vector<Agile> m_agiles;
    TrackList<TweenerData_Pos> m_tweenerPosList;
    TrackList<TweenerData_Scale> m_tweenerScaleList;
    TrackList<TweenerData_Rotation> m_tweenerRotateList;
    TrackList<TweenerData_Alpha> m_tweenerAlphaList;
    TrackList<TweenerData_Color> m_tweenerColorList;
    // Into m_agiles, which does not change once the index is built.
    std::unordered_map<std::string, Agile*> m_agileMap;
    // The same records as the lists: every step that names an id shares its record.
    TrackMap<TweenerData_Pos> m_posMap;
    TrackMap<TweenerData_Scale> m_scaleMap;
    TrackMap<TweenerData_Rotation> m_rotateMap;
    TrackMap<TweenerData_Alpha> m_alphaMap;
    TrackMap<TweenerData_Color> m_colorMap;
    std::unordered_map<std::string, AgileComplex> m_complexes;
};

// The tables as the game loads them, the one instance of the run.
class AgileDBRuntime : public AgileDB {
public:
    // Does nothing once loaded. A table that is missing or malformed is logged and left empty. A repeated id or name
    // throws; the instance keeps what was loaded by then, and a later call does not try again.
    static void Load();
    static void Load(const Source& source);

    static AgileDBRuntime* Instance();

private:
    struct Slot {
        std::unique_ptr<AgileDBRuntime> m_runtimeInstance;
    };

    static Slot& RuntimeSlot();
    void LoadTables(const Source& source);
};

} // namespace ui
