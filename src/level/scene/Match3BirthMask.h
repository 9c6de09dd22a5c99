#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Template;
}

namespace level {

class BlockAreaGame;

// Hides pieces while they slide onto the board, or off it through a portal.
class Match3BirthMask : public engine::Component {
public:
    void Init(const BlockAreaGame& blockArea);
    void Clear();
    void AddMask(const BlockAreaGame& blockArea, int x, int y);

private:
    // Loaded at the first mask.
    std::shared_ptr<engine::Template> m_template;
};

} // namespace level
