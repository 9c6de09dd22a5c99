#pragma once

#include "core/base/SingletonClass.h"

#include <map>

namespace engine {
class SpriteAtlas;
}

namespace ui {

// Counts the users of each atlas and lets it go with the last. Every Load needs one Unload.
class UIAtlasRefCountManager : public core::SingletonClass<UIAtlasRefCountManager> {
public:
    // The user counts even when there is no such atlas.
    std::shared_ptr<engine::SpriteAtlas> Load(const std::string& name);
    void Unload(const std::string& name);

    int UserCount(const std::string& name) const { return m_ref.contains(name) ? m_ref.at(name) : 0; }

private:
    std::map<std::string, int> m_ref;
};

} // namespace ui
