#include "app/Launch.h"

#include "devtools/DeveloperTools.h"
#include "devtools/editor/Match3LevelEdit.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace app {

using namespace engine;

namespace {

// A level to test that a developer build enters at once, without the login and the map, when above 0.
int EditorTestLevel() {
    return devtools::DeveloperTools::IsDeveloperBuild() ? Settings::Number("EditorTestLevel") : 0;
}

} // namespace

void Launch() {
    // What an editor scene's Match3LevelEdit does before it loads the game: the start-up then enters that level.
    if (const int level = EditorTestLevel(); level > 0)
        devtools::Match3LevelEdit::SetTestLevel(level);
    const std::string name = "Velmora";
    const std::shared_ptr<Template> scene = Resources::FindScene(name);
    if (!scene)
        throw std::runtime_error("the start scene in " + Host::PackageFolder().string() + " is missing or damaged");
    Scene::Load(name, *scene);
}

std::vector<std::string> FirstWindows() {
    // The login window first, with the largest picture, unless a test level goes in without it.
    if (EditorTestLevel() > 0)
        return {"UILoading"};
    return {"UILogin", "UILoading"};
}

} // namespace app
