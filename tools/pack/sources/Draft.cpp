/*
 * Turns the source tree into drafts, in the order of the paths. ReadDrafts hands each file to
 * DraftsOf, which picks a way by suffix: Jsonnet and JSON are evaluated through the cache,
 * drawings become small JSON descriptions, and texts and bytes pass through. One evaluated file
 * can stand for many assets, so its result travels through the cache as an encoded bundle of paths
 * and contents, and drafts are made from that.
 */
#include "pack/sources/Draft.h"

#include "engine/assets/BundleFile.h"
#include "engine/util/Checked.h"
#include "engine/util/Json.h"
#include "engine/util/Strings.h"
#include "pack/sources/Jsonnet.h"

#include <nlohmann/json.hpp>

namespace pack {

using namespace engine;

namespace {

// Begins the cache key of an evaluated file. The rest of the key is path and hash, so a change in
// what Evaluate makes of the same source needs a new text here, or old results still match.
constexpr std::string_view CacheKey = "drafts 1 ";

struct SplitName {
    std::string stem;
    std::string suffix;
};

// Splits at the last dot, unless a "/" follows it: "hero.template.jsonnet" gives "hero.template"
// and "jsonnet", while "icons.atlas/star" has no suffix.
SplitName SplitSuffix(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == path.npos || path.find('/', dot) != path.npos)
        return {path, ""};
    return {path.substr(0, dot), path.substr(dot + 1)};
}

// The source is the file that was read, while the path says where the asset counts as lying. They
// differ for evaluated files and drawings.
Draft MakeDraft(const std::string& source, const std::string& path, std::string content) {
    const SplitName name = SplitSuffix(FileNameOf(path));
    return {source, FolderOf(path), name.stem, name.suffix, std::move(content)};
}

// Each line of an array ends in a line break, the last one too: ["a", "b"] gives "a\nb\n". An
// empty array gives an empty text.
std::string TextOf(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string)))
        throw std::runtime_error("a text must be a string or an array of strings");
    std::string text;
    for (const Json& line : value)
        text += line.get<std::string>() + "\n";
    return text;
}

std::string DictionaryOf(const Json& value) {
    if (!value.is_object())
        return TextOf(value);
    std::string lines;
    // A line break inside a text is written as a backslash and an "n", so that each entry keeps to
    // one line.
    for (const auto& [key, text] : value.items())
        lines += key + " = " + Replace(text.get<std::string>(), "\n", "\\n") + "\n";
    return lines;
}

std::string ContentOf(const SplitName& name, Json& value) {
    if (name.stem.empty() || name.suffix.empty())
        throw std::runtime_error("its name must end in what it is, such as \".template\"");
    if (name.suffix == "txt" || name.suffix == "bytes")
        return TextOf(value);
    if (name.suffix == "texts")
        return DictionaryOf(value);
    // The name in the path replaces one given in the value, so the two cannot disagree.
    if (name.suffix == "template" || name.suffix == "model" || name.suffix == "scene")
        value["name"] = name.stem;
    return value.dump();
}

// From the paths that a Jsonnet file stands for to their contents.
using Expansion = std::vector<std::pair<std::string, std::string>>;

// Collects the assets that a value stands for. The members of a family are paths from the family's
// folder, so "big.template" in "units/wolf.family" becomes "units/big.template". A member may be a
// family in turn.
void Expand(const std::string& path, Json& value, Expansion& files) {
    const SplitName name = SplitSuffix(FileNameOf(path));
    if (name.suffix != "family") {
        try {
            // JoinPath has already resolved inner "..", so one that is left at the front leads out
            // of the top folder. The test sits inside the try so that the message names the asset.
            if (path.starts_with("../"))
                throw std::runtime_error("it lies outside the assets folder");
            files.emplace_back(path, ContentOf(name, value));
        } catch (const std::exception& error) {
            throw std::runtime_error(FileNameOf(path) + ": " + error.what());
        }
        return;
    }
    if (!value.is_object())
        throw std::runtime_error("a family must be an object");
    for (const auto& member : value.items())
        Expand(JoinPath(FolderOf(path), member.key()), member.value(), files);
}

std::string Evaluate(const SourceFile& file, SourceReader& imports) {
    const bool isJsonnet = file.path.ends_with(".jsonnet");
    Json value = Json::parse(isJsonnet ? EvaluateJsonnet(file, imports) : file.content);
    Expansion files;
    // A Jsonnet file stands for its path without the last suffix, so "hero.template.jsonnet" gives
    // "hero.template". A JSON file keeps its whole path.
    Expand(isJsonnet ? SplitSuffix(file.path).stem : file.path, value, files);

    std::vector<BundleEntry> entries;
    for (const auto& [path, content] : files)
        entries.push_back({.path = path, .bytes = content});
    return BundleFile::Encode(entries);
}

std::vector<Draft> EvaluatedDrafts(const SourceFile& file, const Context& context) {
    const auto archive =
        BundleFile::FromBytes(context.cache.Get(std::string(CacheKey) + file.path + " " + file.hash, context.tree,
                                                [&file](SourceReader& imports) { return Evaluate(file, imports); }));
    std::vector<Draft> drafts;
    for (const BundleEntry& entry : Require(archive).Entries())
        drafts.push_back(MakeDraft(file.path, std::string(entry.path), std::string(entry.bytes)));
    return drafts;
}

// "ui/button.texture.svg" gives a texture "button" in "ui". "ui/icons.atlas/star.svg" gives an
// atlas "icons" in "ui" with the one sprite "star", so an atlas folder yields a draft for each
// drawing, all of the same name. Drawings elsewhere give nothing.
std::vector<Draft> DrawingDrafts(const SourceFile& file) {
    const std::string stem = SplitSuffix(file.path).stem;
    const Json picture = {{"svg", "/" + file.path}};
    if (stem.ends_with(".texture"))
        return {MakeDraft(file.path, stem, picture.dump())};
    if (FolderOf(stem).ends_with(".atlas"))
        return {MakeDraft(file.path, FolderOf(stem), Json{{"sprites", {{FileNameOf(stem), picture}}}}.dump())};
    return {};
}

std::vector<Draft> DraftsOf(const SourceFile& file, const Context& context) {
    if (file.path.starts_with("lib/") || file.path.starts_with("backend/") || file.path == DeliveryFile)
        return {};
    const SplitName name = SplitSuffix(file.path);
    if (name.suffix == "jsonnet" || name.suffix == "json")
        return EvaluatedDrafts(file, context);
    if (name.suffix == "svg")
        return DrawingDrafts(file);
    if (name.suffix == "txt")
        return {MakeDraft(file.path, file.path, std::string(StripByteOrderMark(file.content)))};
    if (name.suffix == "bytes")
        return {MakeDraft(file.path, file.path, file.content)};
    // Other files give no draft, among them ".libsonnet" files and the generated element kinds,
    // whose path has no suffix.
    return {};
}

} // namespace

std::vector<Draft> ReadDrafts(Context& context) {
    std::vector<const SourceFile*> files;
    for (const auto& [path, file] : context.tree.Files())
        files.push_back(&file);

    // Each job writes to its own slot, so the jobs need no lock among themselves and the order
    // does not depend on which ends first. A file that throws leaves its slot empty.
    std::vector<std::vector<Draft>> byFile(files.size());
    context.jobs.ForEach(files.size(), [&](size_t i) {
        context.faults.Catch(files[i]->path, "", [&] { byFile[i] = DraftsOf(*files[i], context); });
    });

    std::vector<Draft> drafts;
    for (std::vector<Draft>& ofFile : byFile) {
        for (Draft& draft : ofFile) {
            // Done after everything is gathered, so that it covers plain files and texts from
            // evaluated ones alike, for example in "text/en".
            if (draft.form == "txt" && draft.folder.starts_with("text/"))
                draft.form = "texts";
            drafts.push_back(std::move(draft));
        }
    }
    return drafts;
}

} // namespace pack
