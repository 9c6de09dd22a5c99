/*
 * Keeps a table from names to scene nodes, filled by MapEffectTarget components as they start. A
 * global target enters its own node, while others enter a new child of this object, which is why
 * Remove can find the latter among the children. A node that has gone counts as absent, so its
 * name can be claimed again.
 */
#include "map/scene/MapEffectTargets.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(MapEffectTargets);
REGISTER_COMPONENT(MapEffectTarget);

void MapEffectTargets::AddGlobal(const std::string& name, NodeHandle node) {
    if (!Contrains(name))
        targets[name] = node;
}

void MapEffectTargets::Add(const std::string& name, NodeHandle node) {
    if (Contrains(name))
        return;
    const NodeHandle anchor = Node::Create(name, GetNode());
    anchor->SetPosition(node->Position());
    targets[name] = anchor;
}

bool MapEffectTargets::Contrains(const std::string& name) const {
    const auto found = targets.find(name);
    // An anchor that is gone no longer holds its name.
    return found != targets.end() && found->second;
}

void MapEffectTargets::Remove(const std::string& name) {
    if (!Contrains(name))
        return;
    // Matching is by substring: removing "Fire" takes "Fire2" too. A global anchor outside this
    // object's children is not destroyed and keeps its entry.
    for (int i = Owner().ChildCount() - 1; i >= 0; --i) {
        const NodeHandle child = Owner().Child(i);
        if (child->Name().find(name) != std::string::npos)
            child->Destroy();
    }
    // The anchors are only gone at the end of the frame, so their names are forgotten now.
    std::erase_if(targets, [&](const auto& entry) { return entry.second && entry.second->IsDying(); });
}

void MapEffectTarget::Describe(Fields& fields) {
    fields("effectName", effectName);
    fields("isGlobal", isGlobal);
}

void MapEffectTarget::Start() {
    const Handle<MapEffectTargets> targets = MapEffectTargets::Instance();
    // Without a registry in the scene the target stays unregistered; nothing tries again later.
    if (!targets)
        return;
    if (isGlobal)
        targets->AddGlobal(effectName, GetNode());
    else
        targets->Add(effectName, GetNode());
}

} // namespace map
