/*
 * Picks a random hint for the player's place in the story. Each request reads the configured table
 * again, keeps the groups already unlocked, drops the two used last if there are enough, and
 * builds a text key from a group and a number. The two recent groups are kept in DB, so they also
 * sit out after a restart.
 */
#include "live/loading_hints/LoadingTextManager.h"

#include "core/CampaignPosition.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "live/StoredKeys.h"

#include <fmt/format.h>

#include <vector>

namespace live {

using namespace core;

namespace {

// The prologue's chapters, from 40 on, come before chapter 1.
constexpr int PrologueChapter = 40;

// Chapters from 40 on sort before chapter 1, so plain comparison fails across that border: a
// player in chapter 41 has not reached a row for chapter 3, while a player in chapter 2 is past a
// row for chapter 40. Reaching the row's exact point is enough.
bool IsUnlocked(int chapter, int progress, int rowChapter, int rowProgress) {
    if (chapter == rowChapter && progress == rowProgress)
        return true;
    if (rowChapter < PrologueChapter && chapter >= PrologueChapter)
        return false;
    return (rowChapter >= PrologueChapter && chapter < PrologueChapter) || chapter > rowChapter ||
           (chapter == rowChapter && progress > rowProgress);
}

} // namespace

void LoadingTextManager::LoadConfig(int chapter, int progress) {
    m_Seuqences.clear();
    try {
        // A row holds key, number of texts, chapter and progress. One with too few fields throws
        // from at(), which ends the reading; groups from earlier rows stay.
        for (const std::string& row : engine::Split(FirebaseConfig::Instance().LoadingText, '|')) {
            const std::vector<std::string> fields = engine::Split(row, ',');
            const std::string key(engine::Trim(fields.at(0)));
            const int count = engine::ParseInt(engine::Trim(fields.at(1)));
            const int rowChapter = engine::ParseInt(engine::Trim(fields.at(2)));
            const int rowProgress = engine::ParseInt(engine::Trim(fields.at(3)));
            if (IsUnlocked(chapter, progress, rowChapter, rowProgress))
                m_Seuqences[key] = count;
        }
    } catch (const std::exception& error) {
        Debug::LogError(
            fmt::format("LoadingTextManager: Loading文本配置表错误: LoadConfig_Sequence: {}", error.what()));
    }
}

std::string LoadingTextManager::_GetLoadingText(int chapter, int progress) {
    LoadConfig(chapter, progress);
    if (m_Seuqences.empty())
        return "Loading文本配置表错误：所有loading文本触发关卡都大于当前关卡";

    std::vector<std::pair<std::string, int>> candidates(m_Seuqences.begin(), m_Seuqences.end());
    // At most two groups are erased, so three are needed to leave one to pick from.
    const bool avoidRecent = candidates.size() >= 3;
    const std::string now = DB::GetString(keys::LoadingText_Now);
    if (avoidRecent) {
        const std::string last = DB::GetString(keys::LoadingText_Last);
        std::erase_if(candidates, [&](const auto& group) { return group.first == now || group.first == last; });
    }

    const auto& group = candidates.at(m_random.Range(0, static_cast<int>(candidates.size())));
    // The upper bound is exclusive: a count of 3 gives 1 to 3, and a count of 0 still gives 1.
    const int number = m_random.Range(1, std::max(1, group.second) + 1);
    if (avoidRecent) {
        // The older name must be saved before LoadingText_Now is overwritten.
        DB::SetString(keys::LoadingText_Last, now);
        DB::SetString(keys::LoadingText_Now, group.first);
    }
    return fmt::format("{}_{}", group.first, number);
}

std::string LoadingTextManager::GetLoadingText() {
    const core::CampaignPosition& missions = core::CampaignPosition::Instance();
    return Util::GetLocalizeReplaceKey(_GetLoadingText(missions.CurrentChapter(), missions.MajorProgress()));
}

} // namespace live
