#pragma once

#include "engine/widgets/OverlayText.h"

#include <fmt/format.h>

namespace ads_analytics {

// A line of markup in the top left corner, for this frame. Rows count from 0.
inline void DrawDebugLine(int row, std::string text) {
    constexpr float Margin = 20;
    constexpr float RowHeight = 40;
    engine::OverlayText::Add({Margin, Margin + RowHeight * static_cast<float>(row)}, std::move(text));
}

} // namespace ads_analytics
