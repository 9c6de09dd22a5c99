/*
 * Keeps the list of enabled renderers, along with the material and visibility rules that they
 * share. Enabling appends to the list; disabling or destruction removes in constant time, which
 * changes the order of the rest.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"

namespace engine {

namespace {

// Renderers come and go by the thousand, so each knows its place in here and leaves without a search.
struct LiveRenderers {
    std::vector<Renderer*> all;
};

} // namespace

Renderer::~Renderer() {
    // Leaves no dangling pointer if it is still listed; after OnDisable this does nothing.
    Delist();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
}

// Copies on write: a material that others hold is cloned first, so changes through the result do
// not reach them. The clone still shares its textures.
Material& Renderer::OwnMaterial() {
    if (!m_material)
        m_material = Material::Create(Shaders::Plain);
    else if (m_material.use_count() > 1)
        m_material = m_material->Clone();
    return *m_material;
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    // A renderer below its host is hidden from every camera.
    return camera.SeesLayer(Owner().Layer()) && !(m_host && Owner().IsUnder(*m_host));
}

void Renderer::Describe(Fields& fields) {
    fields("order", m_order);
    fields("sortingLayer", m_sortingLayer);
    fields("material", m_material);
    fields("maskInteraction", m_maskInteraction);
}

const std::vector<Renderer*>& Renderer::AllLive() {
    return Singletons::Get<LiveRenderers>().all;
}

void Renderer::OnEnable() {
    std::vector<Renderer*>& all = Singletons::Get<LiveRenderers>().all;
    // Taken before the append, so it is the index that this renderer is about to get.
    m_liveIndex = Count(all);
    all.push_back(this);
}

void Renderer::OnDisable() {
    Delist();
}

void Renderer::Delist() {
    const int index = std::exchange(m_liveIndex, -1);
    LiveRenderers* live = Singletons::Find<LiveRenderers>();
    // Covers a renderer not listed and a list that does not exist.
    if (index < 0 || !live || index >= Count(live->all) || live->all[index] != this)
        return;
    // The last one fills the gap: removing B from A, B, C, D leaves A, D, C, and D's index becomes
    // 1.
    Renderer* last = live->all.back();
    live->all.pop_back();
    if (last != this) {
        live->all[index] = last;
        last->m_liveIndex = index;
    }
}

} // namespace engine
