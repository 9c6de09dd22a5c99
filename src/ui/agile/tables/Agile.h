#pragma once

#include "ui/agile/tables/TweenerData.h"

#include <array>
#include <memory>
#include <vector>

namespace ui {

// The tracks of a step, in the order in which they start.
enum class UITweenType { Position, Scale, Alpha, Rotation, Color };

inline constexpr std::array<UITweenType, 5> UITweenTypes{UITweenType::Position, UITweenType::Scale, UITweenType::Alpha,
                                                         UITweenType::Rotation, UITweenType::Color};

// One step of an agile: up to five tracks that start together, and the agiles it starts on other objects.
struct AnimationData {
    // Takes the records whose id is this step's name from the loaded tables.
    void FillData();

    // Null unless the step uses that track and has its record.
    const TweenerData* UsedTrack(UITweenType type) const;
    bool CanPlay(UITweenType type) const;
    bool CanPlayPos() const { return CanPlay(UITweenType::Position); }
    bool CanPlayScale() const { return CanPlay(UITweenType::Scale); }
    bool CanPlayAlpha() const { return CanPlay(UITweenType::Alpha); }
    bool CanPlayRotate() const { return CanPlay(UITweenType::Rotation); }
    bool CanPlayColor() const { return CanPlay(UITweenType::Color); }

    float GetMaxPlayTime() const;
    float GetMaxDelyTime() const;
    // With `skiploop`, an endless track counts only its delay.
    float GetMaxTime(bool skiploop) const;
    bool Valid() const;

    std::string name;
    std::vector<std::string> endTriggerObj;
    std::vector<std::string> endTrigger;
    int endTriggerCount = 0;
    std::vector<std::string> startTriggerObj;
    std::vector<std::string> startTrigger;
    int startTriggerCount = 0;

    bool usePos = false;
    bool useScale = false;
    bool useAlpha = false;
    bool useRotation = false;
    bool useColor = false;
    std::shared_ptr<TweenerData_Pos> posData;
    std::shared_ptr<TweenerData_Scale> scaleData;
    std::shared_ptr<TweenerData_Alpha> alphaData;
    std::shared_ptr<TweenerData_Rotation> rotateData;
    std::shared_ptr<TweenerData_Color> colorData;
};

struct AgileData : AnimationData {
    // With its suffix. The clip is restarted whenever one of the step's tracks starts.
    std::string clipName;
};

// A tween sequence: named steps that play one after another on one object.
struct Agile {
    enum class Mode { Customer = 1, Window, WindowSub };

    // The first step of that name, or null.
    const AgileData* GetData(const std::string& name) const;

    std::string Name;
    std::string Id;
    int animId = 0;
    Mode type = Mode::Customer;
    std::vector<AgileData> datas;
};

// The agiles that a window and its parts play at each moment.
struct UIWindowSchema {
    struct SubSchema {
        std::string objectId;
        std::string agile;
    };

    std::string objectId;
    std::string window;
    std::string Show;
    std::string Hide;
    std::string Idle;
    std::vector<SubSchema> ShowSubs;
    std::vector<SubSchema> HideSubs;
    std::vector<SubSchema> IdleSubs;
};

// Object is a carrier that holds another object; the other two show a sprite.
enum class AgileMode1Type { None, Image, Object };

struct AgileComplexData {
    std::string agileName;
    int group = 0;
    std::string img;
    AgileMode1Type atlas = AgileMode1Type::None;
    int depth = 0;
    engine::Vec2 size{0};
};

// Carriers that play together, hung under one another by group. The first is the head.
struct AgileComplex {
    std::string name;
    std::vector<AgileComplexData> datas;
};

} // namespace ui
