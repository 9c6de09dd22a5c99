/*
 * Turns a combo count or a plane's hp into praise by configured thresholds and shows the matching
 * node alone. Combo praise starts a timer that OnUpdate advances and that ends in ClearShow, which
 * hides the whole widget.
 */
#include "levelui/ingame/UIBloomingTime.h"

#include "core/config/CustomConfig.h"

#include <fmt/format.h>

namespace levelui {

using namespace engine;

namespace {

constexpr float ShownSeconds = 2.5f;
constexpr size_t PlaneEntry = 4;

// A missing entry reads as the largest int, so a short list just leaves its higher grades out of
// practical reach: with thresholds 5 and 8, a count of 9 gets grade 2.
int Entry(const std::vector<int>& values, size_t index) {
    return index < values.size() ? values[index] : std::numeric_limits<int>::max();
}

} // namespace

UIBloomingTime::UIBloomingTime(NodeHandle parent) : Match3UI("UIBloomingTime", parent) {
    for (size_t i = 0; i < trans.size(); ++i)
        trans[i] = Find(fmt::format("Excellent{}", i + 1));
    plane = Find("ExcellentPlane");
}

// Tests from the top down, so the thresholds must ascend. With 5, 8, 12 and 20, a count of 4 gives
// 0, 7 gives 1, 12 gives 3 and 20 gives 4.
int UIBloomingTime::GradeOf(int combcount, const std::vector<int>& thresholds) {
    if (combcount < Entry(thresholds, 0))
        return 0;
    if (combcount >= Entry(thresholds, 3))
        return 4;
    if (combcount >= Entry(thresholds, 2))
        return 3;
    return combcount >= Entry(thresholds, 1) ? 2 : 1;
}

void UIBloomingTime::HideAll() {
    for (const NodeHandle& grade : trans)
        if (grade)
            grade->SetActive(false);
    if (plane)
        plane->SetActive(false);
}

void UIBloomingTime::ShowBlooming(int combcount) {
    const int grade = GradeOf(combcount, core::CustomConfig::Instance().BloomingText);
    if (grade == 0)
        return;
    m_uiObject->SetActive(true);
    HideAll();
    if (const NodeHandle& shown = trans.at(grade - 1))
        shown->SetActive(true);
    // The earlier timer is ended first, so that it cannot cut the new praise short.
    timer.NotifyDestroy();
    timer = core::PrivateTimer(ShownSeconds, Bind([this] { ClearShow(); }));
}

void UIBloomingTime::ShowBloomingPlane(int hp) {
    if (hp < Entry(core::CustomConfig::Instance().BloomingText, PlaneEntry))
        return;
    HideAll();
    if (plane)
        plane->SetActive(true);
    m_uiObject->SetActive(true);
}

void UIBloomingTime::ClearShow() {
    timer.NotifyDestroy();
    if (m_uiObject)
        m_uiObject->SetActive(false);
}

void UIBloomingTime::OnUpdate() {
    timer.Update();
}

} // namespace levelui
