#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/DateTime.h"
#include "engine/util/Event.h"

#include <string_view>

namespace core {

// Schedules the notifications that call the player back while the game is in the background, and asks for leave to.
class NotificationManager : public SingletonClass<NotificationManager> {
public:
    NotificationManager();

    void OnApplicationPause() { RefreshNotification(); }
    // The player is back, so nothing that is scheduled is needed.
    void AppLogin();

    void RefreshNotification();
    void ClearNotification();

    // The story's form of the prompt turns notifications on whatever the answer.
    static void AskOpenNotification(bool isStory, engine::Action callback = nullptr);
    void AskOpen(bool open);
    // Asks again, if the last answer is old enough.
    void HeartEmpty();

private:
    void AddNotification(std::string_view textKey, float seconds);
    void TurnOn();

    bool m_isOpen = false;
    int m_askTime = 0;
    engine::DateTime m_lastAskDate;
};

} // namespace core
