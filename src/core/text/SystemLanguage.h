#pragma once

#include "engine/util/Enum.h"

namespace core {

// The numbers are stored, and the names pick the text files. `Chinese` is the simplified script.
NAMED_ENUM(SystemLanguage, Arabic = 1, Chinese = 6, English = 10, French = 14, German = 15, Indonesian = 20,
           Italian = 21, Japanese = 22, Korean = 23, Portuguese = 28, Russian = 30, Spanish = 34,
           ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42);

// The language of a tag such as "de", "pt_BR" or "zh_TW".
SystemLanguage LanguageOfTag(std::string_view tag);

} // namespace core
