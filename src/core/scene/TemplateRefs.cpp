#include "core/scene/TemplateRefs.h"

#include "core/Ports.h"
#include "core/base/Debug.h"
#include "core/helpers/Util.h"
#include "engine/assets/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace core {

using namespace engine;

REGISTER_COMPONENT(ParticleLoader);
REGISTER_COMPONENT(ParticleRef);
REGISTER_COMPONENT(PrefabRef);
REGISTER_COMPONENT(PrefabApplyListener);

namespace {

NodeHandle Instantiate(const std::string& path, NodeHandle parent) {
    const auto prefab = Resources::Load<Template>(path);
    if (!prefab)
        throw std::runtime_error("there is no built-in template " + path);
    return prefab->Instantiate(parent);
}

} // namespace

void ParticleLoader::Load() {
    const NodeHandle effect = Instantiate(path, GetNode());
    effect->SetLocalPosition(Vec3(0));
    particle = effect->GetInChildren<ParticleSystem>(Inactive::Include);
    particle->Stop();
}

void ParticleLoader::Describe(Fields& fields) {
    fields.Names("template", "path", path);
    fields("particle", particle);
}

void ParticleRef::Describe(Fields& fields) {
    fields.Names("template", "path", path);
}

void ParticleRef::Start() {
    Util::LoadPrefabUsePrefabPosition(path, GetNode());
}

NodeHandle PrefabRef::LoadAtRoot() const {
    return Instantiate(prefabPath, nullptr);
}

NodeHandle PrefabRef::LoadInSameParent() const {
    const NodeHandle instance = LoadAtRoot();
    instance->SetParent(Owner().Parent());
    instance->SetPosition(Owner().Position());
    instance->SetLocalScale(Owner().LocalScale());
    return instance;
}

NodeHandle PrefabRef::LoadAtRenderTarget() const {
    return Instantiate(prefabPath, MapRenderTarget::Get().Parent());
}

void PrefabRef::Describe(Fields& fields) {
    fields.Names("template", "prefabPath", prefabPath);
}

void PrefabApplyListener::Start() {
    Debug::Log("配置文件修改监听启动");
}

} // namespace core
