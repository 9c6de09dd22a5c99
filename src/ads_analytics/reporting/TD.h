#pragma once

#include "engine/util/Enum.h"

namespace ads_analytics {

// The wrapper of the second game-analytics service, which this build does not start. Until Init has made the account,
// the setters do nothing.
class TD {
public:
    NAMED_MEMBER_ENUM(AccountType, Anonymous, Registered);

    static void Init();
    static void SetLevel(int level);
    static void SetAccountName(std::string_view name);
    static void SetAccountType(AccountType type);
};

} // namespace ads_analytics
