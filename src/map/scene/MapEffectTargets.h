#pragma once

#include "core/base/ComponentSingleton.h"

#include <map>
#include <string>

namespace map {

// The named points of the map at which scripts place effects. The first node to claim a name keeps it.
class MapEffectTargets : public core::MonoSingleton<MapEffectTargets> {
public:
    // The anchor is the node itself.
    void AddGlobal(const std::string& name, engine::NodeHandle node);
    // The anchor is a new object that stays where the node is now.
    void Add(const std::string& name, engine::NodeHandle node);
    bool Contrains(const std::string& name) const;
    // Throws for an unknown name.
    engine::NodeHandle Get(const std::string& name) const { return targets.at(name); }
    // Destroys and forgets every anchor of its own whose name contains this one.
    void Remove(const std::string& name);

private:
    std::map<std::string, engine::NodeHandle> targets;
};

// Registers its object as an effect target when it starts.
class MapEffectTarget : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::string effectName;
    bool isGlobal = false;

private:
    void Start() override;
};

} // namespace map
