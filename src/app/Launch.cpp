#include "app/Launch.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace app {

using namespace engine;

void Launch() {
    const std::string name = "Velmora";
    const std::shared_ptr<Template> scene = Resources::FindScene(name);
    if (!scene)
        throw std::runtime_error("the start scene in " + Host::PackageFolder().string() + " is missing or damaged");
    Scene::Load(name, *scene);
}

} // namespace app
