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
    const Handle<Camera> camera = MapGlobal::Instance().MapCamera;
    if (!camera)
        throw std::logic_error("地图没有相机");
    if (const Handle<BlurFilter> filter = camera->Owner().Get<BlurFilter>())
        return *filter;
    const Handle<BlurFilter> filter = camera->Owner().Add<BlurFilter>();
    filter->SetEnabled(false);
    return *filter;
}

void MapBlurEffect::SetBlur(bool blur) {
    m_isBlur = blur;
    BlurFilter& filter = Filter();
    if (blur) {
        if (!filter.IsEnabled()) {
            filter.iterations = 0;
            filter.SetEnabled(true);
        }
    } else if (m_curBlur > 3) {
        m_curBlur = 3.5f;
    }
}

void MapBlurEffect::Update() {
    if (!MapGlobal::Instance().MapCamera)
        return;
    BlurFilter& filter = Filter();
    const float delta = Time::Delta();
    if (m_isBlur) {
        if (m_curBlur >= 3) {
            filter.spread = (m_curBlur - 2) * 0.25f;
            filter.iterations = 3;
        } else {
            m_curBlur += 10 * delta;
            filter.iterations = static_cast<int>(m_curBlur);
        }
    } else if (filter.IsEnabled()) {
        if (m_curBlur <= 0) {
            filter.SetEnabled(false);
        } else {
            m_curBlur -= 10 * delta;
            filter.iterations = static_cast<int>(m_curBlur);
        }
    }
}

} // namespace map
