#pragma once

#include "engine/util/JsonParse.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

// Finds configuration texts by name. A file that the cloud delivered comes first, also when it is empty.
class Config {
public:
    using Fields = std::vector<std::string>;
    using RecordHandler = std::function<void(const Fields&)>;
    using CommentHandler = std::function<void(const std::string&)>;

    // The built-in text resource at that path.
    static std::optional<std::string> ReadResource(const std::string& path);
    // Downloaded, else built in.
    static std::optional<std::string> ReadContent(const std::string& name);
    // Downloaded, else from the content bundles.
    static std::optional<std::string> ReadContentBundle(const std::string& name);

    // Without empty lines and comment lines.
    static std::vector<std::string> LoadLines(const std::string& name);

    // A JSON document as a T. Callers include <nlohmann/json.hpp> and give T a from_json.
    template <class T>
    static std::optional<T> ReadAs(const std::string& name) {
        return Decode<T>(ReadContent(name));
    }

    template <class T>
    static std::optional<T> ReadAsBundle(const std::string& name) {
        return Decode<T>(ReadContentBundle(name));
    }

    // Gives the file to `load`, which must replace all that it sets. When it throws on a downloaded file, that is
    // logged and it gets the built-in one; when it throws on that, the error names the file.
    static void LoadWithFallback(const std::string& name, const std::function<void(const std::string& text)>& load);

    // Every line, empty ones too, whichever way it ends.
    static std::vector<std::string> SplitLines(std::string_view text);
    // Hands over the fields of each line, split at tabs and blanks. Lines that begin with "//" are comments.
    static void ForEachRecord(std::string_view text, const RecordHandler& onRecord,
                              const CommentHandler& onComment = nullptr);

private:
    template <class T, class Document = engine::Json>
    static std::optional<T> Decode(const std::optional<std::string>& text) {
        if (!text)
            return std::nullopt;
        return Parse<Document>(*text).template get<T>();
    }

    template <class Document>
    static Document Parse(const std::string& text) {
        if constexpr (std::is_same_v<Document, engine::Json>)
            return engine::ParseJson(text);
        else
            return Document::parse(text);
    }
};

} // namespace core
