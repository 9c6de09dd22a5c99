#include "core/text/FilterWord.h"

#include "core/config/ConfigOperator.h"
#include "core/config/GameEnviroment.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

constexpr char32_t FirstFullWidth = 0xFF01;
constexpr char32_t LastFullWidth = 0xFF5E;
constexpr char32_t FullWidthOffset = 0xFEE0;
constexpr char32_t IdeographicSpace = 0x3000;
constexpr char16_t EndOfLatin1 = 0x100;

constexpr char32_t FirstPaired = 0x10000;
constexpr char16_t HighHalf = 0xD800;
constexpr char16_t LowHalf = 0xDC00;
constexpr char16_t HalfMask = 0xFC00;
constexpr char32_t Unreadable = 0xFFFD;

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < FirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(HighHalf + ((character - FirstPaired) >> 10));
            units += static_cast<char16_t>(LowHalf + (character & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::u32string characters;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const int half = unit & HalfMask;
        if (half == HighHalf && i + 1 < units.size() && (units[i + 1] & HalfMask) == LowHalf)
            characters += static_cast<char32_t>(FirstPaired + ((unit - HighHalf) << 10) + (units[++i] - LowHalf));
        else
            characters += half == HighHalf || half == LowHalf ? Unreadable : unit;
    }
    return EncodeUtf8(characters);
}

} // namespace

// The forbidden words, folded. A list is added as a whole, from any thread.
class FilterWord::WordSet {
public:
    void Add(const std::vector<std::string>& words) {
        std::set<std::u16string> folded;
        for (const std::string& word : words) {
            if (!word.empty())
                folded.insert(ToUtf16(ToDBC(word)));
        }
        const std::lock_guard lock(m_mutex);
        for (const std::u16string& word : folded)
            m_maxLength = std::max(m_maxLength, word.size());
        m_words.merge(folded);
    }

    // Other characters between those of a Chinese word do not hide it.
    bool Forbids(std::u16string piece) const {
        if (!piece.empty() && piece.front() < EndOfLatin1)
            piece = ToUtf16(ToLower(ToUtf8(piece)));
        std::u16string chinese = piece;
        std::erase_if(chinese, [](char16_t unit) { return !isCHS(unit); });
        const std::lock_guard lock(m_mutex);
        return m_words.contains(piece) || m_words.contains(chinese);
    }

    size_t MaxLength() const {
        const std::lock_guard lock(m_mutex);
        return m_maxLength;
    }

private:
    mutable std::mutex m_mutex;
    std::set<std::u16string> m_words;
    size_t m_maxLength = 0;
};

FilterWord::FilterWord() : m_wordSet(std::make_shared<WordSet>()) {
    Init();
}

void FilterWord::Init() {
    if (!GameEnviroment::Instance().StoreCN)
        return;
    ConfigOperator("BadWords").ReadToList([words = m_wordSet](const std::optional<ConfigOperator::Lines>& lines) {
        if (lines)
            words->Add(*lines);
    });
}

void FilterWord::LoadDictionary(const std::vector<std::string>& words) {
    m_wordSet->Add(words);
}

bool FilterWord::IsIllegal(std::string_view text) const {
    const std::u16string units = ToUtf16(text);
    for (size_t index = 0; index < units.size(); ++index) {
        for (size_t length = 1; index + length <= units.size(); ++length) {
            if (m_wordSet->Forbids(units.substr(index, length)))
                return false;
        }
    }
    return true;
}

bool FilterWord::IsIllegal(std::string_view text, int index, int length) const {
    return !m_wordSet->Forbids(ToUtf16(text).substr(index, length));
}

std::string FilterWord::ReplaceBadWord(std::string_view text, char16_t replaceChar) const {
    const std::u16string units = ToUtf16(text);
    const size_t maxLength = m_wordSet->MaxLength();
    std::u16string clean = units;
    for (size_t index = 0; index < units.size(); ++index) {
        for (size_t length = 1; length <= maxLength && index + length <= units.size(); ++length) {
            if (m_wordSet->Forbids(units.substr(index, length)))
                clean.replace(index, length, length, replaceChar);
        }
    }
    return ToUtf8(clean);
}

std::string FilterWord::ToDBC(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        if (character == IdeographicSpace)
            character = U' ';
        else if (character >= FirstFullWidth && character <= LastFullWidth)
            character -= FullWidthOffset;
    }
    return ToLower(EncodeUtf8(characters));
}

} // namespace core
