/*
 * Redeems a typed code and hands out what the cloud answers. OnOk first tries the text as the
 * local toggle word and otherwise sends it to CloudStore. The answer goes to OnReward, which
 * checks it and has Exchange grant the reward. Both are static and return what to show, and the
 * callback writes that to the labels if the window still exists. Five more lines show
 * configuration and login state, filled once when the window is built.
 */
#include "account/windows/settings/UIRewardCode.h"

#include "account/login/CloudLoginManager.h"
#include "ads_analytics/GameADS.h"
#include "cloud/CloudStore.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "engine/platform/Settings.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "live/StoredKeys.h"
#include "live/stage/StageEventManager.h"
#include "live/version_update/VersionUpdateManager.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace account {

using namespace engine;
using cloud::CloudReward;
using cloud::RewardCodeGives;
using cloud::RewardState;
using core::DB;

namespace {

constexpr const char* NotExist = "RewardCodeNotExist";
constexpr const char* BadFormat = "奖励数据格式配置错误！";
// Has to equal the size of the arrays from ResultLines and DebugLines, which are copied into
// arrays of this length; any other value does not compile.
constexpr int LineCount = 5;

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
// GrantProps drops them itself.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string current;
    for (const char c : text) {
        if (c == separator) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

// Entries are split by '|' and their fields by ','. From "7,2|9,1|" it adds 2 of item 7 and 1 of
// item 9 and skips the empty part after the last bar. Fields after the second are ignored.
void GrantProps(const std::string& value) {
    for (const std::string& entry : Split(value, '|')) {
        if (entry.empty())
            continue;
        std::vector<std::string> fields;
        for (const std::string& field : Split(entry, ',')) {
            if (!field.empty())
                fields.push_back(field);
        }
        // Empty fields are gone by now, so "7," has one field left and ends here. Exchange catches
        // the exception and answers with BadFormat.
        if (fields.size() < 2)
            throw std::invalid_argument("an item entry needs an id and a count");
        core::GameUserItemManager::Instance().AddItem(static_cast<core::PurchasedItem>(ParseInt(fields[0])),
                                                      ParseInt(fields[1]), 0);
    }
}

// Keeps the run-time flag, the HUD's test button and the stored key in step. The flag changes
// before the HUD is refreshed, so the HUD can read the new value. Switching off stores 0 and
// leaves the key in place.
void SetDeveloperMode(bool on) {
    core::GameEnviroment::Instance().OpenDevModeOnMobile = on;
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshTestBtn();
    DB::SetInt(core::keys::HasOpenDevMode, on ? 1 : 0);
}

} // namespace

UIRewardCode::UIRewardCode()
    : PopupWindow("UIRewardCode"), m_nameTxt(&Child("NameTxt")), State(&Child("State")), Result(&Child("Result")),
      Result_1(&Child("Result_1")), Result_2(&Child("Result_2")), Result_3(&Child("Result_3")),
      Result_4(&Child("Result_4")), Result_5(&Child("Result_5")), Debug_1(&Child("Debug_1")),
      Debug_2(&Child("Debug_2")), Debug_3(&Child("Debug_3")), Debug_4(&Child("Debug_4")), Debug_5(&Child("Debug_5")) {
    SetButttonEvent("OKBtn", [this] { OnOk(); });
    ConfirmOnReturn("OKBtn");
    // Blanks whatever text the layout came with; the lines stay empty and Result hidden until
    // ShowDetail.
    for (NodeHandle* line : ResultLines())
        (*line)->Get<Label>()->SetText({});
    SetState({});
    Result->SetActive(false);
    ShowDebug();
}

std::array<NodeHandle*, 5> UIRewardCode::ResultLines() {
    return {&Result_1, &Result_2, &Result_3, &Result_4, &Result_5};
}

std::array<NodeHandle*, 5> UIRewardCode::DebugLines() {
    return {&Debug_1, &Debug_2, &Debug_3, &Debug_4, &Debug_5};
}

void UIRewardCode::SetState(const std::string& text) {
    State->Get<Label>()->SetText(text);
}

// The presence of the key is the state, whatever its value. That is why switching off deletes the
// key and does not store 0.
bool UIRewardCode::IsGiftBoxDebugOpen() {
    return DB::HasKey(live::keys::DEBUG_GIFTBOX);
}

void UIRewardCode::ShowDebug() {
    const core::FirebaseConfig& config = core::FirebaseConfig::Instance();
    const CloudLoginManager* login = CloudLoginManager::Find();
    // The order here is the order on the screen: entry i goes to the label Debug_(i + 1). Without
    // a login manager the last line ends after its title.
    const std::string lines[LineCount] = {
        "GameConfigVersion: " + config.GameConfigVersion,
        "BuildConfigVersion: " + config.BuildConfigVersion,
        "RemoteConfigVersion: " + config.RemoteConfigVersion,
        "RID: " + std::to_string(DB::GetInt(core::keys::DownloadedConfigVersion)),
        "LoginState: " + (login ? EnumName(login->CurrLoginState()) : std::string()),
    };
    const std::array<NodeHandle*, LineCount> debug = DebugLines();
    for (int i = 0; i < LineCount; ++i)
        (*debug[i])->Get<Label>()->SetText(lines[i]);
}

bool UIRewardCode::IsGiftBoxDebug(const std::string& code) {
    const std::string& word = Settings::Text("GiftBoxDebugCode");
    // Both sides are in lower case, the typed text by OnOk and the word here. An empty setting
    // switches the toggle off; without that check an empty field would flip the mode.
    if (word.empty() || code != ToLower(word))
        return false;
    if (IsGiftBoxDebugOpen()) {
        DB::DeleteKey(live::keys::DEBUG_GIFTBOX);
        ui::UIManager::Instance().ShowTips("无限礼包Debug关闭");
    } else {
        DB::SetInt(live::keys::DEBUG_GIFTBOX, 1);
        ui::UIManager::Instance().ShowTips("无限礼包Debug开启");
    }
    return true;
}

void UIRewardCode::OnOk() {
    const std::string typed = m_nameTxt->Get<TextInput>()->Text();
    // The toggle word is dealt with on the device and is not sent to the cloud.
    if (IsGiftBoxDebug(ToLower(typed)))
        return;
    SetState("正在连接服务器");
    // The reward is paid even when the window has gone by the time of the answer; only the lines need it.
    cloud::CloudStore::Instance().OpenRewardCode(
        ToUpper(typed), [weak = std::weak_ptr<UIRewardCode>(Shared(this))](RewardState state,
                                                                           const std::optional<CloudReward>& reward) {
            // The callback holds the window only weakly, so a pending request does not keep a
            // closed one alive. GetNode is asked as well as lock, because the object can outlast
            // its node.
            const Outcome outcome = OnReward(state, reward);
            if (const auto window = weak.lock(); window && window->GetNode()) {
                window->SetState(outcome.state);
                if (outcome.hasDetail && reward)
                    window->ShowDetail(*reward);
            }
        });
}

UIRewardCode::Outcome UIRewardCode::OnReward(RewardState state, const std::optional<CloudReward>& reward) {
    // Answered before the reward is looked at, since these states can come without one.
    if (state == RewardState::SeverError || state == RewardState::UnLogin)
        return {EnumName(state)};
    if (!reward)
        return {NotExist};
    const DateTime now = core::GlobalVars::TimeNow();
    // Both ends of the period belong to it. The period outranks the server's state: outside it a
    // code is reported as not existing, and nothing is granted even if the state says success.
    if (now < reward->StartTime || now > reward->EndTime || state == RewardState::CodeNotExist)
        return {NotExist};
    // The details of a used code are shown again, but Exchange is not called, so nothing is
    // granted a second time.
    if (state == RewardState::CodeHasBeenUsed)
        return {"CodeHasBeenUsed", true};
    if (state == RewardState::GetRewardSuccess) {
        // The one place that pays out. An empty text means success, and any other text takes the
        // place of the success line; the details show in both cases.
        const std::string exchanged = Exchange(*reward);
        return {exchanged.empty() ? std::string("GetRewardSuccess") : exchanged, true};
    }
    return {"StateCodeNotExist"};
}

// Runs only after an outcome with hasDetail, so the reward is known to be there and the lines are
// filled in the order of ResultLines.
void UIRewardCode::ShowDetail(const CloudReward& reward) {
    Result->SetActive(true);
    const std::string lines[LineCount] = {
        "道具名称： " + reward.Name,
        "道具类型： " + EnumName(reward.RewardType),
        "道具值1： " + reward.Value1,
        "道具值2： " + reward.Value2,
        "道具有效期： " + reward.StartTime.ToString() + "--" + reward.EndTime.ToString(),
    };
    const std::array<NodeHandle*, LineCount> result = ResultLines();
    for (int i = 0; i < LineCount; ++i)
        (*result[i])->Get<Label>()->SetText(lines[i]);
}

// An empty answer leaves the state line at success.
std::string UIRewardCode::Exchange(const CloudReward& reward) {
    std::string state;
    try {
        switch (reward.RewardType) {
        case RewardCodeGives::Gold:
            core::PaymentManager::Instance().AddCoins(ParseInt(reward.Value1), "RewardCode", "RewardCode");
            break;
        case RewardCodeGives::Prop:
            GrantProps(reward.Value1);
            break;
        case RewardCodeGives::JumpStage:
            live::StageEventManager::JumpStage(ParseInt(reward.Value1));
            break;
        // Value1 picks the debug flag, "1" for ads and "3" for the version update, and Value2 sets
        // it: "0" is off and any other text, even an empty one, is on. Another Value1 changes
        // nothing and answers NotExist.
        case RewardCodeGives::CP:
            if (reward.Value1 == "1")
                ads_analytics::GameADS::SetOpenDebug(reward.Value2 != "0");
            else if (reward.Value1 == "3")
                live::VersionUpdateManager::SetShowDebug(reward.Value2 != "0");
            else
                state = NotExist;
            break;
        case RewardCodeGives::OpenDev:
            // Only the exact text "0" switches developer mode off; an empty value switches it on.
            SetDeveloperMode(reward.Value1 != "0");
            break;
        default:
            state = NotExist;
            break;
        }
    } catch (const std::exception&) {
        // Leaves before the upload below, unlike the cases that merely set NotExist.
        return BadFormat;
    }
    core::LocalUser::UploadUserData(nullptr, nullptr, true);
    return state;
}

} // namespace account
