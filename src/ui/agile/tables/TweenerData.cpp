#include "ui/agile/tables/TweenerData.h"

namespace ui {

using namespace engine;

namespace {

bool IsWhite(const Color& color) {
    return NearlyEqual(Vec4(color.r, color.g, color.b, color.a), Vec4(1));
}

} // namespace

bool VectorTweenerData::IsEmptyIf(bool relative) const {
    return duration == 0 || (relative && NearlyEqual(from, Vec3(0)) && NearlyEqual(to, Vec3(0)));
}

bool TweenerData_Color::IsEmpty() const {
    return duration == 0 || (IsWhite(from) && IsWhite(to));
}

} // namespace ui
