#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/GameRewards.h"
#include "engine/scene/Routine.h"
#include "engine/util/Event.h"

#include <optional>
#include <string>

namespace account {

// The registration by legal name and ID card number that one market asks for. The whole flow is here, but its gates
// are fixed open, so no screen leads to it. The store seals the name and the number, and neither is ever logged.
class AntiIndulgenceManager : public core::Manager<AntiIndulgenceManager> {
public:
    static constexpr const char* DuplicateError = "重复的单例:AntiIndulgenceManager";

    void Init() {}
    // The daily refresh and the play time at quit: this market's limits are fixed open, so neither keeps anything.
    void NewDay() {}
    void SavePlayTime() {}

    // The gates

    bool CanShowIcon() const { return false; }
    bool CanGetReward() const { return false; }
    bool CanPlay() const { return true; }
    bool CheckShowUI() const { return false; }
    bool NeedShowUI() const { return false; }

    // Registering

    void ShowUI();
    bool HasAuthentication() const;
    // The form, the province and the birth date; the check digit is left to the server.
    static bool CheckIDCard(std::string_view id);
    // By the year alone, of that number or else the stored one. Zero when it cannot be told.
    static int GetAge(const std::optional<std::string>& intputID = std::nullopt);
    static bool IsChildForPlay();
    // Tells the player the outcome.
    void CheckAntiIndulgence(const std::string& username, const std::string& id, engine::Action onSuccess);
    void SaveNameID(const std::string& name, const std::string& id);

    // The copy in the player record

    void SyncSave();
    // Takes over a registration from the cloud copy, unless the device has its own.
    void SyncLoad();

    // The reward, which is empty until it is loaded

    void LoadConfig_GameRewards();
    const core::GameRewards& GetGameRewards() const { return m_GameRewards; }
    void SetGetRewardMark();

    // Reporting the time online

    void HeartBeat();
    // Never ends.
    engine::Routine UploadOnline();

private:
    core::GameRewards m_GameRewards;
    // Real time since start-up.
    float uploadLastTime = 0;
};

} // namespace account
