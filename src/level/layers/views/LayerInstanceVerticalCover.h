#pragma once

#include "board/elements/verticalcover/VerticalCoverView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {
class SpriteRenderer;
}

namespace level {

class BlockAreaGame;

// A blind that hangs from its top cell over part of a column.
class LayerInstanceVerticalCover : public engine::Component {
public:
    static constexpr int Depth = 9400;
    static constexpr int RaisedDepth = 24400;

    // One for the rules to drive, under `parent`. Null when the template is missing.
    static std::unique_ptr<board::VerticalCoverView> Create(const BlockAreaGame& blockArea, engine::NodeHandle parent,
                                                            board::Position top, int length, float scaleX,
                                                            float scaleY);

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
