#pragma once

#include "app/BaseApplication.h"
#include "core/base/SingletonClass.h"

#include <map>

namespace app {

// The application object. It fixes the order in which the game's services are stepped, paused and stopped.
class QuesselApplication : public BaseApplication, public core::Manager<QuesselApplication> {
public:
    static constexpr const char* DuplicateError = "重复的单例:QuesselApplication";
    static QuesselApplication& Singleton() { return Instance(); }

    void OnQuit() override;
    void OnPause(bool pause) override;

    // Runs every frame once loading has finished, from this frame on if the others are being run.
    engine::Token AddUpdateAction(engine::Action action);
    void RemoveUpdateAction(engine::Token token);

    void TryToLogin();

    // The map has loaded for the first time. Most services wait for that.
    bool LoadingFinished = false;

protected:
    State& StateOf(StateEnum state) override;
    void OnInit() override;
    void DoUpdate() override;
    void DoFixedStep() override;

private:
    void RunUpdateActions();

    std::map<engine::Token, engine::Action> m_updateActions;
    engine::Token m_lastToken = 0;
};

} // namespace app
