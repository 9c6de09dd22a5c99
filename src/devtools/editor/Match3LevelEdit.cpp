/*
 * Starts the game straight on a chosen level: the component stores its level number in a shared
 * singleton and loads the game scene, where testLevel gives the number back.
 */
#include "devtools/editor/Match3LevelEdit.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/util/Singletons.h"

#include <stdexcept>

namespace devtools {

REGISTER_COMPONENT(Match3LevelEdit);

namespace {

struct TestLevel {
    int level = 0;
};

constexpr const char* GameScene = "Velmora";

} // namespace

int Match3LevelEdit::testLevel() {
    return engine::Singletons::Get<TestLevel>().level;
}

void Match3LevelEdit::SetTestLevel(int value) {
    engine::Singletons::Get<TestLevel>().level = value;
}

void Match3LevelEdit::Describe(engine::Fields& fields) {
    fields("level", level);
}

void Match3LevelEdit::Start() {
    // A level of 0 or less leaves both the stored number and the current scene alone.
    if (level <= 0)
        return;
    // Stored before the load, so that the new scene can read it from its very start.
    SetTestLevel(level);
    const std::shared_ptr<engine::Template> scene = engine::Resources::FindScene(GameScene);
    if (!scene)
        throw std::runtime_error("there is no scene Velmora");
    engine::Scene::Load(GameScene, *scene);
}

} // namespace devtools
