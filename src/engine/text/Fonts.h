#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// One open font file.
struct Font {
    FT_FaceRec_* face = nullptr;
    // All text is bold, so a face that is not gets thickened when it is rasterised.
    bool thin = false;

    bool Has(char32_t character) const;
    void SetPixelSize(int pixels) const;
};

// The fonts, each opened when a character first needs it. The usual ones are tried at their usual paths, because
// asking the system for a font means reading its whole font list.
class Fonts {
public:
    Fonts();
    ~Fonts();

    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    static Fonts& Instance();

    // The family's font if it has the character, else the first fallback that does. Throws when the machine has no
    // font at all.
    const Font& For(const std::string& family, char32_t character);

    FT_LibraryRec_* Library() const { return m_library; }

private:
    const Font* Family(const std::string& family);
    const Font* Fallback(char32_t character);
    const Font* AskSystem(const std::string& family, char32_t character);
    const Font* Open(const std::string& path, int index = 0);

    FT_LibraryRec_* m_library = nullptr;
    // Null for what could not be had.
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> m_files;
    std::map<std::string, const Font*> m_families;
    std::unordered_map<char32_t, const Font*> m_fallbacks;
};

} // namespace engine
