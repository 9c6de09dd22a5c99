#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/DateTime.h"

#include <deque>
#include <string>
#include <string_view>

namespace core {

// The coin wallet, through which every change of the balance goes, and the catalogue of offers.
class PaymentManager : public Manager<PaymentManager> {
public:
    static constexpr const char* DuplicateError = "重复的单例:PaymentManager";
    struct PaymentItem {
        int PayIndex_Int = 0;
        std::string ItemName;
        int Coins = 0;
    };

    PaymentManager();

    // Offers keep their addresses. A look-up gives the first match, or null.
    const PaymentItem& AddPaymentItem(int payindex, std::string itemName, int coins);
    const PaymentItem* GetPaymentItemByIndex(int payindex) const;
    const PaymentItem* GetPaymentItemByName(std::string_view name) const;

    // `type` and `id` name the reward's source for analytics, `from` and `param` the place.
    void AddCoins(int count, const std::string& type, const std::string& id, const std::string& from = {},
                  const std::string& param = {}, bool bPlaySound = true, bool needAnalytics = true);
    // The coins of a coin pack.
    void AddCoinsCharge(int count, bool bPlaySound);
    // False, with nothing taken, when the balance is short or the count is not positive.
    bool ConsumeCoins(int count);
    void ReloadCoins();

    // Grants the coin pack given to SetCurrentPayingItem and uploads the player record.
    void OnBuyCoinPackageSuccess(bool isShowMessage = false);
    void SetCurrentPayingItem(const PaymentItem* item) { m_currentPayingItem = item; }
    // Ends any grant of goods.
    void OnBuyNormal();

    // What the player has paid, as the player record has it. No offer here takes money.
    float PurchaseInTotal() const;
    engine::DateTime LastPurchaseTime;
    std::string LastPurchaseItem;

    std::deque<PaymentItem> PaymentItems;

private:
    const PaymentItem* m_currentPayingItem = nullptr;
};

} // namespace core
