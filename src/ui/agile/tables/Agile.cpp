/*
 * Answers questions about one step of an agile: which tracks it uses, whether they can play and
 * how long they take. The checks go through UsedTrack, which needs both the use flag and the
 * record, except for Valid, which reads flags and records separately.
 */
#include "ui/agile/tables/Agile.h"

#include "ui/agile/tables/AgileDB.h"

namespace ui {

namespace {

template <class Measure>
float Longest(const AnimationData& step, Measure measure) {
    // Zero is also the answer for a step without used tracks. Hanging tracks are measured too, as
    // UsedTrack does not look at that flag.
    float longest = 0;
    for (const UITweenType type : UITweenTypes) {
        if (const TweenerData* track = step.UsedTrack(type))
            longest = std::max(longest, measure(*track));
    }
    return longest;
}

bool HasEffect(const TweenerData* track) {
    return track && !track->IsEmpty();
}

} // namespace

void AnimationData::FillData() {
    AgileDB::FillTweenerData(*this);
}

const TweenerData* AnimationData::UsedTrack(UITweenType type) const {
    switch (type) {
    case UITweenType::Position:
        return usePos ? posData.get() : nullptr;
    case UITweenType::Scale:
        return useScale ? scaleData.get() : nullptr;
    case UITweenType::Alpha:
        return useAlpha ? alphaData.get() : nullptr;
    case UITweenType::Rotation:
        return useRotation ? rotateData.get() : nullptr;
    case UITweenType::Color:
        return useColor ? colorData.get() : nullptr;
    }
    return nullptr;
}

bool AnimationData::CanPlay(UITweenType type) const {
    const TweenerData* track = UsedTrack(type);
    return track && !track->hanging;
}

float AnimationData::GetMaxPlayTime() const {
    return Longest(*this, [](const TweenerData& track) { return track.duration; });
}

float AnimationData::GetMaxDelyTime() const {
    return Longest(*this, [](const TweenerData& track) { return track.dely; });
}

float AnimationData::GetMaxTime(bool skiploop) const {
    return Longest(*this, [skiploop](const TweenerData& track) {
        return skiploop && track.type == Style::Loop ? track.dely : track.dely + track.duration;
    });
}

bool AnimationData::Valid() const {
    if (!usePos && !useScale && !useAlpha && !useRotation && !useColor)
        return false;
    return !posData || HasEffect(posData.get()) || HasEffect(scaleData.get()) || HasEffect(alphaData.get()) ||
           HasEffect(rotateData.get()) || HasEffect(colorData.get());
}

// The pointer goes into datas and is good only while that vector is unchanged.
const AgileData* Agile::GetData(const std::string& name) const {
    const auto step = std::ranges::find(datas, name, &AgileData::name);
    return step == datas.end() ? nullptr : &*step;
}

} // namespace ui
