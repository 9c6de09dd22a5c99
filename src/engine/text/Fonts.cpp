/*
 * Finds a font face for a character by trying the wanted family, then the known list in its order,
 * then what fontconfig suggests. Outcomes are remembered by file, family and character, failures
 * included, so that a missing font is not searched for again. m_files owns the Font objects while
 * the other two maps hold bare pointers to them, so its entries must stay for as long as the maps
 * are in use.
 */
#include "engine/text/Fonts.h"

#include "engine/util/Singletons.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

namespace {

struct KnownFont {
    const char* family;
    const char* path;
};

// The game's own font, and then the fallbacks in their order.
constexpr KnownFont KnownFonts[] = {
    {"Quicksand", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
    {"Noto Sans Arabic", "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"},
    {"WenQuanYi Micro Hei", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

Pattern BestMatch(const std::string& family, char32_t character) {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> characters(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    // Both substitutions have to come before the match, which expects a pattern already filled in
    // from the configuration and the defaults. The match is the nearest font, not an exact one, so
    // it may still lack the character.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    return {FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy};
}

} // namespace

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(face, character) != 0;
}

void Font::SetPixelSize(int pixels) const {
    // A face has one current size, shared by all who use it, so callers set theirs just before
    // they load glyphs. The width of 0 means the same as the height.
    if (face->size->metrics.y_ppem != pixels)
        FT_Set_Pixel_Sizes(face, 0, pixels);
}

Fonts::Fonts() {
    if (FT_Init_FreeType(&m_library) != 0)
        throw std::runtime_error("The font library could not be started");
}

Fonts::~Fonts() {
    // This also closes every face opened from the library, which is why Font has no destructor.
    FT_Done_FreeType(m_library);
}

Fonts& Fonts::Instance() {
    return Singletons::Get<Fonts>();
}

const Font& Fonts::For(const std::string& family, char32_t character) {
    const Font* own = Family(family.empty() ? KnownFonts[0].family : family);
    if (!own)
        throw std::runtime_error("No font is installed");
    if (own->Has(character))
        return *own;
    auto fallback = m_fallbacks.find(character);
    if (fallback == m_fallbacks.end())
        fallback = m_fallbacks.emplace(character, Fallback(character)).first;
    // A null entry records that no font has the character. The family's own font then serves, with
    // its glyph for missing characters.
    return fallback->second ? *fallback->second : *own;
}

const Font* Fonts::Family(const std::string& family) {
    if (const auto found = m_families.find(family); found != m_families.end())
        return found->second;
    const Font* font = nullptr;
    for (const KnownFont& known : KnownFonts) {
        if (family == known.family)
            font = Open(known.path);
    }
    // Asking for no more than a space leaves the choice to the family name.
    return m_families[family] = font ? font : AskSystem(family, U' ');
}

const Font* Fonts::Fallback(char32_t character) {
    for (const KnownFont& known : KnownFonts) {
        const Font* font = Family(known.family);
        if (font && font->Has(character))
            return font;
    }
    const Font* font = AskSystem("sans-serif", character);
    return font && font->Has(character) ? font : nullptr;
}

const Font* Fonts::AskSystem(const std::string& family, char32_t character) {
    const Pattern match = BestMatch(family, character);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return nullptr;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The path belongs to the pattern, so it has to be used while the match is alive; Open keeps a
    // copy in its key.
    return Open(reinterpret_cast<const char*>(path), index);
}

const Font* Fonts::Open(const std::string& path, int index) {
    // A new entry starts out null and stays so if the file cannot be opened or is not scalable, so
    // a second request returns null without touching the disk.
    const auto [file, isNew] = m_files.try_emplace({path, index});
    FT_Face face = nullptr;
    if (isNew && FT_New_Face(m_library, path.c_str(), index, &face) == 0 && FT_IS_SCALABLE(face))
        file->second = std::make_unique<Font>(Font{face, (face->style_flags & FT_STYLE_FLAG_BOLD) == 0});
    return file->second.get();
}

} // namespace engine
