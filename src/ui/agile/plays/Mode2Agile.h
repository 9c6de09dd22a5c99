#pragma once

#include "ui/agile/plays/BaseMode.h"

namespace ui {

// A play on an existing object, which it activates.
class Mode2Agile : public BaseMode {
public:
    void Prepare(const std::string& agile, engine::NodeHandle target);
    // Only from the OnStart callback. A missing target changes nothing and gives null.
    Mode2Agile* ChangeTarget(engine::NodeHandle target);

private:
    engine::Handle<UIAgileObject> GetAgile() override;
    void PlayAgile() override;
    void Release() override;

    engine::NodeHandle m_target;
};

// A play on a copy of an object. The object itself is hidden until the copy has done.
class Mode3Agile : public BaseMode {
public:
    void Prepare(const std::string& agile, engine::NodeHandle target);

private:
    engine::Handle<UIAgileObject> GetAgile() override;
    void PlayAgile() override;
    void Release() override;

    engine::NodeHandle m_target;
    engine::NodeHandle m_cloneTarget;
};

} // namespace ui
