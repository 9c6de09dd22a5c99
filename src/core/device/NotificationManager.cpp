#include "core/device/NotificationManager.h"

#include "core/GlobalVars.h"
#include "core/Ports.h"
#include "core/StoredKeys.h"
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

constexpr float SecondsPerDay = 86400;
constexpr float HeartNoticeDelay = 60;

// The table of each refresh, before its texts and ids are filled in.
const NotificationManager::NotificationData Kinds[] = {
    {"heartfull", 0, 0, "NotificationHeart"},      {"offline", 1, 20, "NotificationOffline24"},
    {"offline", 3, 25, "NotificationOffline72"},   {"offline", 7, 30, "NotificationOffline144"},
    {"offline", 30, 35, "NotificationOffline720"},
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

NotificationManager::NotificationManager()
    : m_isOpen(DB::GetInt(keys::NotificationOpen) == 1), m_AskTime(DB::GetInt(keys::NotificationAskTime)) {
    if (!DB::HasKey(keys::NotificationLastAskTime))
        return;
    if (const std::optional<DateTime> date = DateTime::TryParse(DB::GetString(keys::NotificationLastAskTime)))
        m_LastAskDate = *date;
    else
        Debug::LogErrorFormat("the stored value {} is not a date and counts as absent", keys::NotificationLastAskTime);
}

void NotificationManager::AppLogin() {
    if (m_isOpen)
        ClearNotification();
}

void NotificationManager::RefreshNotification() {
    if (!m_isOpen)
        return;
    ClearNotification();

    m_notificationData.clear();
    for (NotificationData kind : Kinds) {
        // The table holds text keys; each refresh reads them in the current language.
        kind.content = Localization::Get(kind.content);
        kind.id = Random::NewGuid();
        m_notificationData.push_back(std::move(kind));
    }

    for (const NotificationData& data : m_notificationData) {
        if (data.type == "heartfull") {
            const int untilFull = TimedGoods::Get().SecondsUntilHeartsFull();
            if (untilFull > CapsConfig::Instance().GetHeartInterval)
                AddNotification({static_cast<float>(untilFull) + HeartNoticeDelay, data});
            continue;
        }
        // The reminders count from the launch, not from the pause.
        const float due = IsDeveloper() ? data.minTest : data.day * SecondsPerDay;
        if (const float left = due - Timer::GetGameTimeSinceStartUp(); left > 0)
            AddNotification({left, data});
    }
}

void NotificationManager::ClearNotification() {
    Debug::Log("Clear notification---------------------------------------");
    Guarded([] { NotificationReceiver::Get().ClearAll(); });
}

void NotificationManager::AddNotification(const LocalNotification& notification) {
    Guarded([&] {
        NotificationReceiver::Get().Register(notification.data.id, "", Settings::Text("ProductName"),
                                             notification.data.content, TruncateToInt(notification.notificationTime),
                                             false);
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

void NotificationManager::AskOpen(bool bOpen) {
    m_AskTime = WrappingAdd(m_AskTime, 1);
    m_LastAskDate = GlobalVars::TimeNow();
    DB::SetInt(keys::NotificationAskTime, m_AskTime);
    DB::SetString(keys::NotificationLastAskTime, m_LastAskDate.ToString());
    if (bOpen)
        TurnOn();
}

void NotificationManager::TurnOn() {
    m_isOpen = true;
    DB::SetInt(keys::NotificationOpen, 1);
}

void NotificationManager::HeartEmpty() {
    if (IsDeveloper())
        HeartEmptyTest();
    else
        AskAgainAfter(false);
}

void NotificationManager::HeartEmptyTest() {
    AskAgainAfter(true);
}

void NotificationManager::AskAgainAfter(bool inMinutes) {
    const auto wait = std::ranges::find_if(Waits, [this](const AskAgain& row) { return m_AskTime >= row.answers; });
    if (!m_isOpen || wait == std::end(Waits))
        return;
    const TimeSpan patience =
        inMinutes ? TimeSpan::FromMinutes(wait->developerMinutes) : TimeSpan::FromDays(wait->days);
    if (GlobalVars::ServerTime() - m_LastAskDate > patience)
        AskOpenNotification(false);
}

} // namespace core
