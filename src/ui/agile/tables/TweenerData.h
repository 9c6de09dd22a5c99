#pragma once

#include "engine/animation/Curve.h"
#include "engine/util/Math.h"

#include <string>

// The track records of the five tweener tables. Members and enumerators are stored as they are spelt and numbered here.
namespace ui {

enum class Style { Once, Loop, PingPong };
enum class TweenEffectSorting { None, Front, Back };
enum class PosMode { Default, AutoScreen };

enum class MoveType {
    MoveToRelativePos,
    MoveToTarget,
    MoveToShake,
    MoveToPunch,
    MoveToXYZ,
    MoveToXYZTarget,
    MoveToCircle,
};

enum class ScaleType {
    ScaleToRelativeValue,
    ScaleToTarget,
    ScaleToShake,
    ScaleToPunch,
    ScaleToEdge,
    ScaleToAbsoluteValue,
    ScaleToXYZ,
    ScaleToXYZTarget,
};

enum class RotateType {
    RotateToRelativeValue,
    RotateToTarget,
    RotateToShake,
    RotateToPunch,
    RotateToAbsoluteValue,
    RotateToTargetNear,
    RotateToTargetPosition,
};

// A particle effect that starts with a track.
struct TweenerEffectData {
    // With its suffix; blank for none.
    std::string effect;
    float delay = 0;
    TweenEffectSorting sort = TweenEffectSorting::None;
    bool asChild = false;
    engine::Vec3 scale{1};
    engine::Vec3 offset{0};
};

// What every track has.
struct TweenerData {
    virtual ~TweenerData() = default;

    // It would change nothing.
    virtual bool IsEmpty() const { return true; }

    // Switched off.
    bool hanging = false;
    std::string id;
    engine::Curve curve;
    Style type = Style::Once;
    float duration = 0;
    float dely = 0;
    std::string sound;
    TweenerEffectData effect;
};

// A track of three numbers. A shake or punch has its strength in `to`, its vibrato in `from.x` and its randomness or
// elasticity in `from.y`.
struct VectorTweenerData : TweenerData {
    engine::Vec3 from{0};
    engine::Vec3 to{0};

protected:
    bool IsEmptyIf(bool relative) const;
};

// A circle has its radius, start angle and direction in `from`, and its number of turns in `to.x`.
struct TweenerData_Pos : VectorTweenerData {
    bool IsEmpty() const override { return IsEmptyIf(posType == MoveType::MoveToRelativePos); }

    bool useCurve = false;
    PosMode mode = PosMode::Default;
    // For y, in the kinds that ease each axis on its own.
    engine::Curve curve1;
    MoveType posType = MoveType::MoveToRelativePos;
    // From the object to the control point of a curved move.
    engine::Vec3 curveMoves{0};
};

struct TweenerData_Scale : VectorTweenerData {
    bool IsEmpty() const override { return IsEmptyIf(scaleType == ScaleType::ScaleToRelativeValue); }

    engine::Curve curve1;
    ScaleType scaleType = ScaleType::ScaleToRelativeValue;
};

struct TweenerData_Rotation : VectorTweenerData {
    bool IsEmpty() const override { return IsEmptyIf(rotateType == RotateType::RotateToRelativeValue); }

    RotateType rotateType = RotateType::RotateToRelativeValue;
};

struct TweenerData_Alpha : TweenerData {
    bool IsEmpty() const override { return duration == 0 || (from == 0 && to == 0); }

    float from = 0;
    float to = 0;
};

struct TweenerData_Color : TweenerData {
    bool IsEmpty() const override;

    engine::Color from;
    engine::Color to;
    // Tints the material instead of the renderer.
    bool hdr = false;
};

} // namespace ui
