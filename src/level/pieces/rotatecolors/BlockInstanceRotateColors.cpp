/*
 * Drives a wheel of blades, each with its own animator. A "rotate" event gives every blade its
 * position and is remembered in _currentRotate, from which OnEnable sets the animators again.
 * Blade colours arrive separately in a RotateColorsRuntime record, and the sprite orders recorded
 * by Init serve as offsets in SetDepth.
 */
#include "level/pieces/rotatecolors/BlockInstanceRotateColors.h"

#include "board/elements/rotatecolors/Match3RotateColorsLogic.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"
#include "level/pieces/ViewHelpers.h"
#include "level/scene/Match3Atlas.h"

namespace level {

using namespace engine;
using board::TBlockColor;
using namespace views;

REGISTER_COMPONENT(BlockInstanceRotateColors);

void BlockInstanceRotateColors::Describe(Fields& fields) {
    BlockInstance::Describe(fields);
    fields("blade", blade);
    fields("colors", colors);
    fields("color_FadeIn", color_FadeIn);
    fields("shadowAnim", shadowAnim);
    fields("button", button);
}

void BlockInstanceRotateColors::Init() {
    BlockInstance::Init();
    // Must happen before SetDepth changes these orders, or the offsets would include a depth.
    for (size_t i = 0; i < colors.size() && i < _bladeDepths.size(); ++i)
        _bladeDepths[i] = OrderOf(colors[i]);
}

void BlockInstanceRotateColors::SetDepth(int depth) {
    BlockInstance::SetDepth(depth);
    for (size_t i = 0; i < colors.size() && i < _bladeDepths.size(); ++i)
        SetOrder(colors[i], depth + _bladeDepths[i]);
    SetOrder(button, depth + 10);
}

void BlockInstanceRotateColors::OnEnable() {
    const int count = static_cast<int>(blade.size());
    for (int i = 0; i < count; ++i) {
        if (const Handle<Animator>& one = blade[static_cast<size_t>(i)]) {
            one->SetInt("init", 0);
            // Each blade is shifted by its index and wraps round: with four blades and rotation 3,
            // blade 0 gets 3, blade 1 gets 0 and blade 2 gets 1.
            one->SetInt("rotate", (i + _currentRotate) % count);
        }
    }
    if (shadowAnim) {
        shadowAnim->SetInt("init", 0);
        shadowAnim->SetInt("rotate", _currentRotate);
    }
}

void BlockInstanceRotateColors::BlockEvent(std::string_view name, int value) {
    for (size_t i = 0; i < blade.size(); ++i) {
        if (!blade[i])
            continue;
        // Just "rotate" is shifted per blade, so value 1 gives blade 3 position 0; other names
        // reach all blades with the same value.
        if (name == "rotate")
            blade[i]->SetInt("rotate", (value + static_cast<int>(i)) % 4);
        else
            blade[i]->SetInt(name, value);
    }
    // Kept even when no blade is set, so a later OnEnable uses the latest rotation.
    if (name == "rotate")
        _currentRotate = value;
    // The shadow turns as a whole and takes the value without a blade's shift.
    if (shadowAnim)
        shadowAnim->SetInt(name, value);
}

void BlockInstanceRotateColors::BlockEvent(board::BaseExtBlock& record) {
    // Records of other kinds are ignored.
    auto* wheel = dynamic_cast<board::RotateColorsRuntime*>(&record);
    if (!wheel)
        return;
    for (int b = 0; b < board::RotateColorsRuntime::BladeCount && b < static_cast<int>(colors.size()); ++b) {
        // The name joins size - 1 and the colour's number: size 3 with colour 5 gives
        // RotateColors_2_5.
        SetSprite(colors[static_cast<size_t>(b)], "RotateColors_" + std::to_string(wheel->size - 1) + "_" +
                                                      std::to_string(ToInt(wheel->GetBladeColor(b))));
    }
}

} // namespace level
