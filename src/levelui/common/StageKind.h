#pragma once

#include <string>
#include <string_view>

namespace levelui {

// Which kind of level is being played or entered. The level windows pick titles, costs and keys by it.
class StageKind {
public:
    static bool IsOrderChallenge();
    static bool IsConsencutivePass();
    static bool IsNormal() { return !IsOrderChallenge() && !IsConsencutivePass(); }
};

} // namespace levelui

namespace core {
enum class PurchasedItem : int;
}

namespace levelui {

// The coin price of an item in the table "Items"; 0 for an item beyond it.
int ItemPrice(core::PurchasedItem item);

} // namespace levelui

namespace levelui {

// The localized text of `key` with "{0}" standing for the number; a text without it is left as it is.
std::string FormatNumber(std::string_view key, int number);

} // namespace levelui
