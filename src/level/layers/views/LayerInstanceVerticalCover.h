#pragma once

#include "board/elements/layers/VerticalCoverView.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace level {

class BlockAreaGame;

// A blind that hangs from its top cell over part of a column.
class LayerInstanceVerticalCover : public engine::Component {
public:
    // One for the rules to drive.
    static std::unique_ptr<board::VerticalCoverView> Create(const BlockAreaGame& blockArea, board::Position top,
                                                            int length, float scaleX, float scaleY);

    void Init(int length, float scaleX, float scaleY);
    void Refresh(int length);
    void SetHighLight();
    void HideHighLight();
    void SetAlphaEditor(float alpha);

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::SpriteRenderer> m_body;
};

} // namespace level
