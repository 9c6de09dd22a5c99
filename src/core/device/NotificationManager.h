#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/DateTime.h"
#include "engine/util/Event.h"

#include <string>
#include <vector>

namespace core {

// Schedules the notifications that call the player back while the game is in the background, and asks for leave to.
class NotificationManager : public SingletonClass<NotificationManager> {
public:
    // One kind of notification: "heartfull", or an "offline" reminder after so many days.
    struct NotificationData {
        std::string type;
        float day = 0;
        // The delay in seconds that replaces the days in developer mode.
        float minTest = 0;
        std::string content;
        std::string id;
    };

    struct LocalNotification {
        // Seconds from now.
        float notificationTime = 0;
        NotificationData data;
    };

    NotificationManager();

    void OnApplicationPause() { RefreshNotification(); }
    // The player is back, so nothing that is scheduled is needed.
    void AppLogin();

    void RefreshNotification();
    void ClearNotification();

    // The story's form of the prompt turns notifications on whatever the answer.
    static void AskOpenNotification(bool isStory, engine::Action callback = nullptr);
    void AskOpen(bool bOpen);
    // Asks again, if the last answer is old enough.
    void HeartEmpty();
    // The same in minutes, for a developer.
    void HeartEmptyTest();

private:
    void AddNotification(const LocalNotification& notification);
    void TurnOn();
    void AskAgainAfter(bool inMinutes);

    std::vector<NotificationData> m_notificationData;
    bool m_isOpen = false;
    int m_AskTime = 0;
    engine::DateTime m_LastAskDate;
};

} // namespace core
