#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/OrderedMap.h"
#include "engine/util/Random.h"

#include <string>

namespace live {

// Chooses the hints of the loading window, from the groups of those characters whom the story has introduced. With
// three groups or more, the two that spoke last sit out.
class LoadingTextManager : public core::SingletonClass<LoadingTextManager> {
public:
    // In the player's language.
    std::string GetLoadingText();
    // The text key of the next hint for a player at that point of the story.
    std::string _GetLoadingText(int chapter, int progress);

private:
    void LoadConfig(int chapter, int progress);

    // The unlocked groups, each with its number of texts.
    engine::OrderedMap<std::string, int> m_Seuqences;
    engine::Random m_random{engine::Random::NewSeed()};
};

} // namespace live
