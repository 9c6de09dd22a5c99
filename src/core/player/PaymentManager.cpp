/*
 * Builds the catalogue of offers for the current flavour and moves coins into and out of the
 * device record. AddToBalance and ConsumeCoins change LocalUser's Coins and write it to DB, after
 * which LocalUser updates its received or used total. For a coin pack, SetCurrentPayingItem must
 * come first; OnBuyCoinPackageSuccess then credits that item and uploads the record.
 */
#include "core/player/PaymentManager.h"

#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/GameEnviroment.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/util/Numbers.h"

namespace core {

using namespace engine;

namespace {

// No honest balance is this high, so it cannot be spent.
constexpr int CoinLimit = 100'000'000;

// By offer index.
constexpr std::array CoinPacks{1000, 5500, 11500, 24000, 65000, 140000};

// Offers whose goods their own features hand out.
constexpr std::pair<int, const char*> FeatureOffers[] = {
    {7, "Pay_GiftBox_AddStep_1"}, {8, "Pay_GiftBox_Prompt_1"},  {9, "Pay_GiftBox_Prompt_2"},
    {10, "Pay_GiftBox_Prompt_3"}, {11, "Pay_GiftBox_Prompt_4"}, {12, "Pay_GiftBox_Store_1"},
    {13, "Pay_GiftBox_Store_2"},  {14, "Pay_GiftBox_Store_3"},  {15, "Pay_GiftBox_Store_4"},
    {16, "Pay_GiftBox_Store_5"},  {17, "Pay_BattlePass"},       {18, "Pay_BattlePass_V2"},
    {19, "Pay_PiggyBank_1"},      {20, "Pay_PiggyBank_2"},      {21, "Pay_PiggyBank_3"},
};

// False for a count that is not positive.
bool AddToBalance(int count, bool bPlaySound) {
    // Callers raise the received total only on true, so a refused count changes neither the
    // balance nor the total.
    if (count <= 0)
        return false;
    if (bPlaySound)
        Util::PlaySound("Purchase");
    LocalUser& user = LocalUser::Current();
    user.Coins = WrappingAdd(user.Coins, count);
    DB::SetInt(keys::Coins, user.Coins);
    return true;
}

} // namespace

// Samsung leaves with an empty catalogue. The other flavours get the six coin packs under indices
// 0 to 5, and GooglePlay adds the feature offers 7 to 21.
PaymentManager::PaymentManager() {
    using Flavour = GameEnviroment::AndroidVersion;
    const Flavour flavour = GameEnviroment::Instance().androidVersion;
    if (flavour == Flavour::Samsung)
        return;
    for (int index = 0; index < Count(CoinPacks); ++index) {
        const int coins = CoinPacks[index];
        // The name carries the amount and a suffix by flavour, so pack 1 is "5500金币" for CN and
        // "5500 gold coins" elsewhere. A look-up by name has to use the same form.
        AddPaymentItem(index, ToText(coins) + (flavour == Flavour::CN ? "金币" : " gold coins"), coins);
    }
    if (flavour == Flavour::GooglePlay) {
        // These carry 0 coins, so crediting one as a coin pack would leave the balance as it was.
        for (const auto& [index, name] : FeatureOffers)
            AddPaymentItem(index, name, 0);
    }
}

const PaymentManager::PaymentItem& PaymentManager::AddPaymentItem(int payindex, std::string itemName, int coins) {
    // Appending to a deque does not move its elements, which keeps the returned reference and
    // m_currentPayingItem valid as offers are added. A vector could move them.
    return PaymentItems.emplace_back(PaymentItem{payindex, std::move(itemName), coins});
}

const PaymentManager::PaymentItem* PaymentManager::GetPaymentItemByIndex(int payindex) const {
    const auto found = std::ranges::find(PaymentItems, payindex, &PaymentItem::PayIndex_Int);
    return found == PaymentItems.end() ? nullptr : &*found;
}

const PaymentManager::PaymentItem* PaymentManager::GetPaymentItemByName(std::string_view name) const {
    const auto found = std::ranges::find(PaymentItems, name, &PaymentItem::ItemName);
    return found == PaymentItems.end() ? nullptr : &*found;
}

void PaymentManager::AddCoins(int count, const std::string& type, const std::string& id, const std::string& from,
                              const std::string& param, bool bPlaySound, bool needAnalytics) {
    if (needAnalytics) {
        AnalyticsReports::Get().AddCoin(count, type, id, from, param);
        // Grants of type "GiftBag" go into the first report only.
        if (type != "GiftBag")
            AnalyticsReports::Get().TD_OnReward(static_cast<float>(count), type);
    }
    if (AddToBalance(count, bPlaySound))
        LocalUser::Current().AddCoins(count);
}

// Works as AddCoins does, but sends no analytics reports.
void PaymentManager::AddCoinsCharge(int count, bool bPlaySound) {
    if (AddToBalance(count, bPlaySound))
        LocalUser::Current().AddCoinsCharge(count);
}

bool PaymentManager::ConsumeCoins(int count) {
    LocalUser& user = LocalUser::Current();
    if (count <= 0)
        return false;
    // A balance of exactly 100,000,000 can still be spent; one coin more is refused and reported,
    // even if it would cover the price.
    if (user.Coins > CoinLimit) {
        AnalyticsReports::Get().Error("Coins Limit Exceeded");
        return false;
    }
    if (user.Coins < count)
        return false;
    // The checks above leave 0 < count <= Coins, so the balance cannot fall below zero. Spending
    // 100 of 300 stores 200 and adds 100 to the used total.
    user.Coins -= count;
    DB::SetInt(keys::Coins, user.Coins);
    user.ConsumeCoins(count);
    return true;
}

// Replaces the balance in memory with the stored one; the received and used totals stay as they
// are.
void PaymentManager::ReloadCoins() {
    LocalUser::Current().Coins = DB::GetInt(keys::Coins);
}

void PaymentManager::OnBuyCoinPackageSuccess(bool /*isShowMessage*/) {
    // An item must have been set before this call. The coins are credited ahead of OnBuyNormal so
    // that the upload it starts already includes them.
    AddCoinsCharge(Require(m_currentPayingItem).Coins, true);
    OnBuyNormal();
}

void PaymentManager::OnBuyNormal() {
    LocalUser::UploadUserData();
}

float PaymentManager::PurchaseInTotal() const {
    return LocalUser::Current().PurchaseTotal;
}

} // namespace core
