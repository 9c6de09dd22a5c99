/*
 * Adds a fixed number of points to a stored total for each listed reason, with a stored mark per
 * reason so that a repeat changes nothing.
 */
#include "core/AppPorts.h"

#include "core/StoredKeys.h"
#include "core/base/Debug.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Numbers.h"

#include <map>

namespace core {

using engine::Preferences;

void Installation::AddHighValueUserScore(const std::string& reason) {
    static const std::map<std::string, int> Scores = {
        {"Purchase", 3}, {"AddStep", 4}, {"BattlePass", 7}, {"UseBooster", 4}};

    const KeyName mark = keys::AddedHighValueScore.With(reason);
    if (Preferences::GetInt(mark) == 1)
        return;
    // The mark is set before the lookup, so an unlisted reason logs its error only once. Purchase
    // followed by BattlePass raises the total by 3 + 7 = 10.
    Preferences::SetInt(mark, 1);
    if (Scores.contains(reason))
        Preferences::SetInt(keys::HighValueUserScore,
                            engine::WrappingAdd(Preferences::GetInt(keys::HighValueUserScore), Scores.at(reason)));
    else
        Debug::LogError("Reason for adding high value user score can not be empty!!!");
}

} // namespace core
