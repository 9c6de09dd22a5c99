/*
 * Maps a device's language tag to a SystemLanguage by its first part, and for Chinese also by its
 * second.
 */
#include "core/text/SystemLanguage.h"

#include "engine/util/Checked.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
    {"ar", SystemLanguage::Arabic},     {"de", SystemLanguage::German},   {"en", SystemLanguage::English},
    {"es", SystemLanguage::Spanish},    {"fr", SystemLanguage::French},   {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},
    {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
};

constexpr std::array<std::string_view, 4> TraditionalMarks{"tw", "hk", "mo", "hant"};

} // namespace

// Lower case comes first because both lists are in lower case. "pt_BR" splits into "pt" and "br"
// and gives Portuguese; "zh-Hant-TW" has "hant" second and gives ChineseTraditional, while a bare
// "zh" gives ChineseSimplified.
SystemLanguage LanguageOfTag(std::string_view tag) {
    const std::vector<std::string> parts = SplitAny(ToLower(tag), "_-.@");
    if (parts.at(0) == "zh") {
        const bool isTraditional = parts.size() > 1 && Contains(TraditionalMarks, parts[1]);
        return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const auto& [code, language] : Codes) {
        if (code == parts[0])
            return language;
    }
    return SystemLanguage::Unknown;
}

} // namespace core
