/*
 * Adds up play time and, within it, the time the map stands still, then reports both once at each
 * of two marks. A frame counts as still only in the map flow, with no drag and no busy period
 * running.
 */
#include "map/scene/MapStaticTimeTest.h"

#include "ads_analytics/Analytics.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "engine/platform/Time.h"

#include <fmt/format.h>

namespace map {

void MapStaticTimeTest::Update() {
    const float dt = engine::Time::Delta();
    if (core::GlobalVars::Instance().CurAppFlow() == core::TAppFlow::Map && !_isMapDrag && !_isTimeToStatic)
        _staticTime += dt;
    _totalTime += dt;
    if (_isTimeToStatic) {
        _timeToStaticCur += dt;
        // This runs after the still time is added, so the frame that ends a busy period does not
        // count as still.
        if (_timeToStaticCur > _timeToStatic)
            _isTimeToStatic = false;
    }
    if (!_isAnalysed5Min && _totalTime > static_cast<float>(time5Min)) {
        _isAnalysed5Min = true;
        Analyse(time5Min);
    }
    if (!_isAnalysed20Min && _totalTime > static_cast<float>(time20Min)) {
        _isAnalysed20Min = true;
        Analyse(time20Min);
    }
}

void MapStaticTimeTest::SetTimeToStatic(float time) {
    _isTimeToStatic = true;
    _timeToStatic = time;
    _timeToStaticCur = 0;
}

void MapStaticTimeTest::Analyse(int time) {
    // Whole minutes: 300 seconds are reported as 5 and 1200 as 20.
    const int minutes = time / 60;
    core::Debug::Log(fmt::format("地图场景静态时间统计,总时长(min):{}", minutes));
    core::Debug::Log(fmt::format("地图场景静态时间统计,静态时长(s):{}", _staticTime));
    ads_analytics::Analytics::DevMapStaticTime(minutes, static_cast<int>(_staticTime));
}

} // namespace map
