/*
 * Declares the wheel, with animators for turning and sprites for colour kept in separate lists.
 */
#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// A wheel of four coloured blades.
class BlockInstanceRotateColors : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void BlockEvent(std::string_view name, int value) override;
    void BlockEvent(board::BaseExtBlock& record) override;
    void Describe(engine::Fields& fields) override;

    std::vector<engine::Handle<engine::Animator>> blade;
    std::vector<Sprite> colors;
    std::vector<engine::Handle<engine::Animator>> color_FadeIn;
    engine::Handle<engine::Animator> shadowAnim;
    Sprite button;

private:
    void OnEnable() override;

    // Last rotation received, before any blade's shift is added.
    int _currentRotate = 0;
    // Starting orders of the colour sprites, used as offsets; sprites past the ninth are not
    // reordered.
    std::array<int, 9> _bladeDepths{};
};

} // namespace level
