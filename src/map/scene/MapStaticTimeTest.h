#pragma once

#include "core/base/SingletonClass.h"

namespace map {

// How long the town map stands still: reported after 5 and after 20 minutes of play.
class MapStaticTimeTest : public core::SingletonClass<MapStaticTimeTest> {
public:
    // Once a frame, after loading.
    void Update();
    // A building animation keeps the map busy for that long; a second call starts the period again.
    void SetTimeToStatic(float time);
    // The map camera reports each frame whether the map is moving.
    void SetMapDrag(bool b) { _isMapDrag = b; }
    void Analyse(int time);

    float _totalTime = 0;
    float _staticTime = 0;
    bool _isMapDrag = false;
    bool _isTimeToStatic = false;
    float _timeToStatic = 0;
    float _timeToStaticCur = 0;
    int time5Min = 300;
    int time20Min = 1200;
    bool _isAnalysed5Min = false;
    bool _isAnalysed20Min = false;
};

} // namespace map
