#pragma once

#include "engine/util/Enum.h"
#include "map/streaming/DynamicLoadObject.h"

#include <string>
#include <vector>

namespace map {

class Jungle;

// The map scene that a mark belongs to. None leaves that to its chapter.
NAMED_ENUM(SpecificMap, None = -1, Map1 = 0, Map2 = 1, Map3 = 2, Map4 = 3);

// Makes and removes the clutter object of the mark on its object, and streams that object's pictures.
class JungleDynamicLoader : public DynamicLoadObject {
public:
    // That of the clutter on the mark of this name.
    static std::string TemplatePath(const std::string& markName);

    void Load() override;
    void LoadAsync() override;
    void Unload() override;
    bool IsLoaded() const override;

    bool IsJungleObjectLoaded() const { return static_cast<bool>(jungleObject); }
    void LoadJungleObjectOnly();
    void LoadJungleObjectAndRes();
    void UnloadJungleObject();

    engine::Handle<Jungle> jungle;
    engine::NodeHandle jungleObject;
};

// The place of one piece of clutter, whose template is "Map/JunglePrefab/" and the name of the mark's object.
class JungleMark : public engine::Component {
public:
    bool ShouldBePresent() const;

    void Describe(engine::Fields& fields) override;

    int id = 0;
    SpecificMap specificMap = SpecificMap::None;
    // It is there only once shown, instead of until cleared.
    bool needShow = false;
    bool preload = false;
    engine::Handle<JungleDynamicLoader> loader;
};

// The marks of one chapter, which are its children.
class JungleChapterGroup : public engine::Component {
public:
    void Init();

    void Describe(engine::Fields& fields) override;

    int chapter = 0;
    std::vector<engine::Handle<JungleMark>> jungles;
};

} // namespace map
