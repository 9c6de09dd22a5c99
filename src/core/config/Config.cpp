/*
 * Looks up configuration texts by name and cuts them into lines and fields. Each lookup asks the
 * downloaded files first and turns to the built-in resources or the content bundles only when
 * there is no download. LoadWithFallback goes further and also turns to the built-in text when the
 * downloaded one cannot be loaded.
 */
#include "core/config/Config.h"

#include "core/Ports.h"
#include "core/base/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

std::optional<std::string> BuiltIn(const std::string& name) {
    return Config::ReadResource("Config/" + name);
}

std::optional<std::string> Downloaded(const std::string& name) {
    const std::optional<std::string> text = DownloadedConfig::Get().Find(name);
    // A byte order mark left in place would become part of the first line and spoil its key or its
    // "//".
    return text ? std::optional(std::string(StripByteOrderMark(*text))) : std::nullopt;
}

} // namespace

std::optional<std::string> Config::ReadResource(const std::string& path) {
    const auto asset = Resources::Load<TextAsset>(path);
    return asset ? std::optional(asset->Text()) : std::nullopt;
}

std::optional<std::string> Config::ReadContent(const std::string& name) {
    const std::optional<std::string> downloaded = Downloaded(name);
    return downloaded ? downloaded : BuiltIn(name);
}

std::optional<std::string> Config::ReadContentBundle(const std::string& name) {
    const std::optional<std::string> downloaded = Downloaded(name);
    return downloaded ? downloaded : BundleTexts::Get().Find(name, true);
}

std::vector<std::string> Config::LoadLines(const std::string& name) {
    std::vector<std::string> lines = SplitLines(ReadContent(name).value_or(""));
    // Only an exact "//" at the start marks a comment; a line with a blank before it stays.
    std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with("//"); });
    return lines;
}

void Config::LoadWithFallback(const std::string& name, const std::function<void(const std::string&)>& load) {
    if (const std::optional<std::string> downloaded = Downloaded(name)) {
        try {
            load(*downloaded);
            return;
        } catch (const std::exception& error) {
            Debug::LogErrorFormat("the downloaded configuration {} is broken ({}); the built-in one is used", name,
                                  error.what());
        }
    }
    try {
        // A missing built-in file reaches the loader as empty text, so it is the loader that
        // decides whether that is an error.
        load(BuiltIn(name).value_or(""));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("the built-in configuration {} is broken: {}", name, error.what()));
    }
}

std::vector<std::string> Config::SplitLines(std::string_view text) {
    // Windows line ends are joined first, as splitting at either character would otherwise put an
    // empty line after each one. "a\r\nb\rc\n" gives a, b, c.
    std::vector<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    // Only the empty piece after the final line end goes: "a\n\n" still gives "a" and one empty
    // line.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

void Config::ForEachRecord(std::string_view text, const RecordHandler& onRecord, const CommentHandler& onComment) {
    for (const std::string& line : SplitLines(text)) {
        if (line.starts_with("//")) {
            if (onComment)
                onComment(line);
        } else if (const Fields fields = SplitAny(line, "\t ", EmptyParts::Drop); !fields.empty()) {
            onRecord(fields);
        }
    }
}

} // namespace core
