#pragma once

#include "core/base/PrivateTimer.h"
#include "level/stage/Match3UI.h"

#include <array>

namespace levelui {

// The praise over the board for a big combo or a strong plane, graded by the thresholds of the configuration.
class UIBloomingTime : public level::Match3UI {
public:
    explicit UIBloomingTime(engine::NodeHandle parent);

    void ShowBlooming(int combcount);
    void ShowBloomingPlane(int hp);
    void ClearShow();
    void OnUpdate() override;

    // 1 to 4, or 0 for none, by the thresholds.
    static int GradeOf(int combcount, const std::vector<int>& thresholds);

private:
    void HideAll();

    std::array<engine::NodeHandle, 4> trans;
    engine::NodeHandle plane;
    core::PrivateTimer timer;
};

} // namespace levelui
