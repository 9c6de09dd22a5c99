#pragma once

#include "core/text/SystemLanguage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Turns text keys into the player's language. A key is looked for in the single-language dictionary (the server's, as
// a rule), the built-in table, the chapters' dialogue and the tutorials, in that order.
class Localization {
public:
    using Loader = std::function<std::optional<std::string>(const std::string& name)>;

    // The key itself when nothing has it.
    static std::string Get(std::string_view key);
    // Whether the text was asked for as a key that nothing had, and so came back as it stands.
    static bool WasMissed(std::string_view text);
    // Fills in "%1", "%2" and so on, one after the other.
    static std::string GetReplace(std::string_view key, const std::vector<std::string>& args);

    // Applies the stored language or, at the first start, the device's.
    static void SetCurLanguage();
    // The name of a SystemLanguage.
    static std::string Language();
    static void SetLanguage(const std::string& name);
    // The screen of such a language is laid out as in a mirror (see AnchoredRect).
    static bool ReadsRightToLeft(std::string_view language);
    // Those on offer, in the order of the language window.
    static std::vector<SystemLanguage> GetSystemLanguage();

    // Installs "key = text" lines as the dictionary of that language, and selects it.
    static void Set(const std::string& language, std::string_view bytes);
    // Loads the dialogue of every chapter up to this one.
    static void LoadChapter(int chapter);
    static bool LoadFTUE();

    // Replaces the built-in resources as the source of the table and the dictionaries.
    static void SetLoadFunction(Loader loader);

    // For a process that runs the game many times over, between its runs: reads the table from the copy of it that
    // was decoded ahead (engine::LoadedAssets::DecodeAhead), for every run forked later to share.
    static void ReadTableAhead();
};

} // namespace core
