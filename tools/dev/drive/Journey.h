#pragma once

#include "engine/util/Math.h"

#include <string>
#include <vector>

namespace dev {

// One line of a journey. Arguments count from 0, and one that is missing or malformed throws.
class Step {
public:
    Step(std::string place, std::string_view line);

    // "file:line".
    const std::string& Place() const { return m_place; }
    const std::string& Line() const { return m_line; }
    const std::string& Command() const { return m_words.front().text; }

    int Count() const { return static_cast<int>(m_words.size()) - 1; }
    // Quotes around a word let it hold blanks; they are not part of it.
    const std::string& Word(int index) const;
    // That word and all after it, as written.
    std::string Rest(int index) const;
    // The same without the quotes, if it is a single quoted word.
    std::string Text(int index) const;
    int Int(int index) const;
    float Number(int index) const;
    float Number(int index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    // "X,Y".
    engine::Vec2 Point(int index) const;

private:
    struct Token {
        std::string text;
        size_t start;
    };

    const Token& At(int index) const;

    std::string m_place;
    std::string m_line;
    std::vector<Token> m_words;
};

// The steps of a file, or of standard input for "-", with those of the files that it includes.
std::vector<Step> ReadJourney(const std::string& file);

} // namespace dev
