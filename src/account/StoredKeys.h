#pragma once

#include "core/base/StoredKey.h"

namespace account::keys {

// The keys that account/ stores, each spelt once: what it holds and whether and how it travels in the cloud record.
// clang-format off
#define ACCOUNT_STORED_KEYS(KEY, SPELT) \
    SPELT(AdapterId, "_Id", Text, Stays, Suffix) \
    SPELT(AdapterNickName, "_NickName", Text, Stays, Suffix) \
    SPELT(AdapterHeadUrl, "_HeadUrl", Text, Stays, Suffix) \
    KEY(ads_source, Int) \
    KEY(ads_source_url, Text) \
    KEY(CloudSync_FirstInstall, Int) \
    KEY(EnterGameDay, Text) \
    KEY(FBID, Text) \
    KEY(FBToken, Text) \
    KEY(FBTokenTimeOutDate, Text) \
    KEY(GiveFacebookGold, Int) \
    KEY(HeadUrl, Text) \
    KEY(kiiEmail, Text) \
    KEY(LoginState, Int, Stays, Suffix) \
    KEY(LoginType, Int, Stays, Suffix) \
    KEY(Mix, Int, Stays, Prefix) \
    KEY(NewPlayerCoin, Int) \
    KEY(RepairCloudData, Int) \
    KEY(ServerTimeToLocalInterval, Int) \
    KEY(SocialHeadUrl, Text) \
    KEY(SocialToken, Text) \
    KEY(SocialTokenTimeOutDate, Text) \
    KEY(TodayPlayTime, Int) \
    KEY(UICommentHasCommentStar, Int) \
// clang-format on

STORED_KEY_TABLE("account", ACCOUNT_STORED_KEYS);

} // namespace account::keys
