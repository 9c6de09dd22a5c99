#include "core/device/NotificationManager.h"

#include "core/GlobalVars.h"
#include "core/Ports.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/CapsConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/text/Localization.h"
#include "engine/platform/Settings.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"

namespace core {

using namespace engine;

namespace {

constexpr std::string_view OpenKey = "NotificationOpen";
constexpr std::string_view AskTimeKey = "NotificationAskTime";
constexpr std::string_view LastAskKey = "NotificationLastAskTime";

constexpr float SecondsPerDay = 86400;
constexpr float HeartNoticeDelay = 60;

struct Reminder {
    float days;
    float developerSeconds;
    std::string_view textKey;
};

constexpr Reminder Reminders[] = {
    {1, 20, "NotificationOffline24"},
    {3, 25, "NotificationOffline72"},
    {7, 30, "NotificationOffline144"},
    {30, 35, "NotificationOffline720"},
};

struct AskAgain {
    int answers;
    double days;
    double developerMinutes;
};

// From so many answers on, the prompt waits this long.
constexpr AskAgain Waits[] = {{6, 30, 25}, {4, 15, 15}, {2, 7, 10}, {1, 3, 5}};

bool IsDeveloper() {
    return GameEnviroment::Instance().OpenDevModeOnMobile;
}

} // namespace

NotificationManager::NotificationManager() : m_isOpen(DB::GetInt(OpenKey) == 1), m_askTime(DB::GetInt(AskTimeKey)) {
    if (!DB::HasKey(LastAskKey))
        return;
    if (const std::optional<DateTime> date = DateTime::TryParse(DB::GetString(LastAskKey)))
        m_lastAskDate = *date;
    else
        Debug::LogErrorFormat("the stored value {} is not a date and counts as absent", LastAskKey);
}

void NotificationManager::AppLogin() {
    if (m_isOpen)
        ClearNotification();
}

void NotificationManager::RefreshNotification() {
    if (!m_isOpen)
        return;
    ClearNotification();

    const int untilFull = TimedGoods::Get().SecondsUntilHeartsFull();
    if (untilFull > CapsConfig::Instance().GetHeartInterval)
        AddNotification("NotificationHeart", static_cast<float>(untilFull) + HeartNoticeDelay);

    // The reminders count from the launch, not from the pause.
    for (const Reminder& reminder : Reminders) {
        const float due = IsDeveloper() ? reminder.developerSeconds : reminder.days * SecondsPerDay;
        if (const float left = due - Timer::GetGameTimeSinceStartUp(); left > 0)
            AddNotification(reminder.textKey, left);
    }
}

void NotificationManager::ClearNotification() {
    Debug::Log("Clear notification---------------------------------------");
    Guarded([] { NotificationReceiver::Get().ClearAll(); });
}

void NotificationManager::AddNotification(std::string_view textKey, float seconds) {
    Guarded([&] {
        NotificationReceiver::Get().Register(Random::NewGuid(), "", Settings::Text("ProductName"),
                                             Localization::Get(textKey), TruncateToInt(seconds), false);
    });
}

void NotificationManager::AskOpenNotification(bool isStory, Action callback) {
    const auto answer = [&callback](bool open) {
        return [callback, open] {
            Instance().AskOpen(open);
            Invoke(callback);
            MessageBoxes::Get().Close();
        };
    };

    MessageBoxes::Question question;
    if (isStory) {
        Instance().TurnOn();
        question = {"UIAskNotificationTitle", "UIAskNotificationMsg", "UIAskNotificationCancel",
                    "UIAskNotificationConfirm"};
    } else {
        question = {Localization::Get("UIAskFullHeartNotificationTitle"),
                    Localization::Get("UIAskFullHeartNotificationMsg"),
                    Localization::Get("UIAskFullHeartNotificationCancel"),
                    Localization::Get("UIAskFullHeartNotificationConfirm")};
    }
    question.onCancel = answer(false);
    question.onConfirm = answer(true);
    MessageBoxes::Get().Ask(question);
}

void NotificationManager::AskOpen(bool open) {
    m_askTime = WrappingAdd(m_askTime, 1);
    m_lastAskDate = GlobalVars::TimeNow();
    DB::SetInt(AskTimeKey, m_askTime);
    DB::SetString(LastAskKey, m_lastAskDate.ToString());
    if (open)
        TurnOn();
}

void NotificationManager::TurnOn() {
    m_isOpen = true;
    DB::SetInt(OpenKey, 1);
}

void NotificationManager::HeartEmpty() {
    const auto wait = std::ranges::find_if(Waits, [this](const AskAgain& row) { return m_askTime >= row.answers; });
    if (!m_isOpen || wait == std::end(Waits))
        return;
    const TimeSpan patience =
        IsDeveloper() ? TimeSpan::FromMinutes(wait->developerMinutes) : TimeSpan::FromDays(wait->days);
    if (GlobalVars::ServerTime() - m_lastAskDate > patience)
        AskOpenNotification(false);
}

} // namespace core
