#pragma once

#include "core/base/SingletonClass.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Checks the names that players choose against the list "BadWords". Only the build for the Chinese store loads the
// list; everywhere else, and until it has arrived, every text passes. Positions and lengths count UTF-16 units.
class FilterWord : public Manager<FilterWord> {
public:
    static constexpr const char* DuplicateError = "重复的单例:FilterWord";
    FilterWord();

    void Init();
    void LoadDictionary(const std::vector<std::string>& words);

    // Mind the name: true means that the text may be used.
    bool IsIllegal(std::string_view text) const;
    bool IsIllegal(std::string_view text, int index, int length) const;
    std::string ReplaceBadWord(std::string_view text, char16_t replaceChar = u'*') const;

    // Full-width forms become half-width, and all of it lower case.
    static std::string ToDBC(std::string_view text);
    static bool isCHS(char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FA5; }
    static bool isNum(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
    static bool isAlphabet(char16_t unit) { return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z'); }

private:
    class WordSet;

    // Shared with the worker that loads the list.
    std::shared_ptr<WordSet> m_wordSet;
};

} // namespace core
