#pragma once

#include "board/model/BoardEnums.h"
#include "board/model/TBlockColor.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace level {

class GameBlock;

// Mirrors one piece in plain fields, so that it can be looked at in a running scene.
class BlockInspector : public engine::Component {
public:
    // The cell stays as it was set.
    void UpdateData(const GameBlock& block);

    void Describe(engine::Fields& fields) override;

    int x = 0;
    int y = 0;
    board::TBlockColor color = board::TBlockColor::None;
    board::TSpecialBlock special = board::TSpecialBlock::Normal;
    board::TCage cage = board::TCage::None;
    int hp = 0;
    board::BlockState state = board::BlockState::None;
    board::BlockAnimState anim = board::BlockAnimState::None;
    bool isBeingHitted = false;
    board::TBlockColor curColor = board::TBlockColor::None;
};

// Feeds a circle mask's size, aspect and blur to its sprite's material, only when one of them has changed.
class SpriteRendererCircleEffect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    float size = 0;
    float aspect = 1;
    float blur_size = 0.1f;

private:
    void Start() override;
    void Update() override;
    void Push(const char* name, float value, float& pushed);

    engine::Handle<engine::SpriteRenderer> m_renderer;
    float m_size = 0;
    float m_aspect = 0;
    float m_blurSize = 0;
};

} // namespace level
