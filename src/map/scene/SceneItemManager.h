#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Handle.h"

#include <map>
#include <string>

namespace map {

// Named extra objects that are put on the map on request, each at the position that its template has.
class SceneItemManager : public core::SingletonClass<SceneItemManager> {
public:
    void Load(const std::string& name);
    void Unload(const std::string& name);

private:
    std::map<std::string, engine::NodeHandle> m_items;
};

} // namespace map
