/*
 * Ramps the blur of the map's camera up and down over time. SetBlur records the target and readies
 * the filter, and Update then moves curBlur towards it by 10 a second and takes the number of
 * iterations from it. The filter is found or added on first need and kept in blurEffect, which all
 * the methods share.
 */
#include "map/camera/MapBlurEffect.h"

#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFilters.h"
#include "engine/scene/Node.h"
#include "map/scene/MapGlobal.h"

#include <stdexcept>

namespace map {

using namespace engine;

BlurFilter& MapBlurEffect::Filter() {
    if (blurEffect)
        return *blurEffect;
    const Handle<Camera> camera = MapGlobal::Instance().MapCamera;
    if (!camera)
        throw std::logic_error("地图没有相机");
    blurEffect = camera->Owner().Get<BlurFilter>();
    if (!blurEffect) {
        blurEffect = camera->Owner().Add<BlurFilter>();
        // Added switched off, so that nothing blurs until SetBlur asks for it.
        blurEffect->SetEnabled(false);
    }
    return *blurEffect;
}

void MapBlurEffect::Start() {
    if (MapGlobal::Instance().MapCamera)
        Filter();
}

void MapBlurEffect::SetBlur(bool blur) {
    isBlur = blur;
    BlurFilter& filter = Filter();
    if (blur) {
        if (!filter.IsEnabled()) {
            filter.iterations = 0;
            filter.SetEnabled(true);
        }
    } else if (curBlur > 3) {
        // A long frame can carry curBlur well past 3, as from 2.9 to 3.9 in 0.1 s. Starting from
        // 3.5 gives a fade of about 0.35 s.
        curBlur = 3.5f;
    }
}

void MapBlurEffect::Update() {
    if (!MapGlobal::Instance().MapCamera)
        return;
    BlurFilter& filter = Filter();
    const float delta = Time::Delta();
    if (isBlur) {
        if (curBlur >= 3) {
            filter.spread = (curBlur - 2) * 0.25f;
            filter.iterations = 3;
        } else {
            curBlur += 10 * delta;
            filter.iterations = static_cast<int>(curBlur);
        }
    } else if (filter.IsEnabled()) {
        if (curBlur <= 0) {
            filter.SetEnabled(false);
        } else {
            curBlur -= 10 * delta;
            filter.iterations = static_cast<int>(curBlur);
        }
    }
}

} // namespace map
