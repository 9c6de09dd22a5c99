/*
 * Shows the gift's amount and, on the button, flies the coins to the HUD; the closing callback
 * runs the caller's action and closes the window.
 */
#include "live/store/UIStoryAddCoin.h"

#include "core/base/DB.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace live {

using namespace engine;

UIStoryAddCoin::UIStoryAddCoin(int coin, std::string key, Action cb)
    : UI(Name, HudState::ShowRes), m_coinNum(coin), m_key(std::move(key)), m_cb(std::move(cb)) {
    m_getBtn = &Child<Button>("GetBtn");
    m_goldTxt = &Child<Label>("GoldTxt");
    m_coinTransform = &Child("CoinRoot");
    m_coinFrom = &Child("CoinFrom");
    m_goldTxt->SetText(ToText(m_coinNum));
    SetButttonEvent(m_getBtn, [this] { OnGet(); });
}

void UIStoryAddCoin::OnGet() {
    // Later presses do nothing, so one window starts one flight.
    if (std::exchange(m_isEffect, true))
        return;
    // Puts the start at the coin's place on screen, to be read back as a local position.
    m_coinFrom->SetPosition(m_coinTransform->Position());
    // The callback holds the window, so m_cb is still there even if the window leaves the stack
    // during the flight.
    const auto self = Shared(this);
    const core::KeyName mark = GiftKey(m_key);
    ui::TownHud::Instance().PlayFlyEffect(
        ui::TownHud::HudFlyEffect::Coin, m_coinTransform, m_coinFrom->LocalPosition(), m_coinNum, "Func", "Func",
        [self, mark] {
            InvokeOnce(self->m_cb);
            core::DB::SetInt(mark, 1);
            ui::UIManager::Instance().PopIfName(Name);
            ui::TownHud::Instance().HideAllItem();
        },
        nullptr,
        // Stored with the coins, so that a game killed during the flight does not give the gift again.
        [mark] { core::DB::SetInt(mark, 1); });
}

} // namespace live
