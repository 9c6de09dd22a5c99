#pragma once

#include "core/base/StoredKey.h"

namespace cloud::keys {

// The keys that cloud/ stores, each spelt once: what it holds and whether and how it travels in the cloud record.
// clang-format off
#define CLOUD_STORED_KEYS(KEY, SPELT) \
    KEY(Activitys, Text) \
    KEY(ArchivementData, Text) \
    KEY(BackDay, Int) \
    KEY(ChallengeTakePetCount, Int) \
    KEY(CurMission, Int) \
    KEY(CurMissionProgress, Int) \
    KEY(HasOpenChallenge, Int) \
    KEY(HeadStagePos, Text) \
    KEY(LevelScore_, Text, Stays, Prefix) \
    KEY(LocalHead, Text) \
    KEY(LoginCount, Int) \
    KEY(LoginGotRewardCount, Int) \
    KEY(NeedMoveHeadToNextStage, Int) \
    KEY(Pets, Text) \
    KEY(PetsInChallenge, Text) \
    KEY(RiddleStars, Text) \
    KEY(ServerActivitys, Text) \
    KEY(ServerExtend, Text) \
    KEY(ServerNotice, Text) \
    KEY(StageScores, Text) \
    KEY(StageStars, Text)
// clang-format on

STORED_KEY_TABLE("cloud", CLOUD_STORED_KEYS);

} // namespace cloud::keys
