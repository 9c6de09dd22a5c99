/*
 * Loads the assets folder into memory and resolves references within it. The tree is filled once,
 * by its constructor, and hashed file by file; a SourceReader then looks files up in it and
 * records each path it tries. Paths are relative to the folder and use "/", so they serve as keys
 * on every platform.
 */
#include "pack/sources/SourceTree.h"

#include "engine/storage/Files.h"
#include "engine/util/Codec.h"
#include "pack/sources/ElementKinds.h"

namespace pack {

namespace fs = std::filesystem;

SourceTree::SourceTree(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.'))
            continue;
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        SourceFile& file = m_files[path] = {path, engine::ReadFile(entry.path())};
        file.hash = engine::Md5Hex(file.content);
    }
    // Made from the game's own code, and hashed like a file, so that what reads it is made again when it changes.
    const std::string generated(ElementKindsFile);
    SourceFile& kinds = m_files[generated] = {generated, ElementKindsSource()};
    kinds.hash = engine::Md5Hex(kinds.content);
}

const SourceFile* SourceTree::Find(const std::string& path) const {
    const auto found = m_files.find(path);
    return found == m_files.end() ? nullptr : &found->second;
}

// The map is sorted by path, so the same files give the same hash whatever order the folder was
// listed in.
std::string SourceTree::Hash() const {
    std::string all;
    for (const auto& [path, file] : m_files)
        all += path + " " + file.hash + "\n";
    return engine::Md5Hex(all);
}

const SourceFile& SourceReader::Read(const std::string& folder, const std::string& reference) {
    for (const std::string& base : {folder, std::string("lib"), std::string()}) {
        const std::string path = JoinPath(base, reference);
        // Noted before the lookup, so that misses count: for "a.libsonnet" asked from "units", a
        // new "units/a.libsonnet" would take the place of "lib/a.libsonnet". Places after a hit
        // are not noted, since they cannot change the result.
        m_tried.insert(path);
        if (const SourceFile* file = m_tree.Find(path))
            return *file;
    }
    throw std::runtime_error("there is no file \"" + reference + "\"");
}

std::string FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(path.substr(0, slash == path.npos ? 0 : slash));
}

std::string FileNameOf(std::string_view path) {
    // Without a "/" the search gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string JoinPath(const std::string& folder, const std::string& reference) {
    // An absolute reference replaces the folder, and relative_path then drops its leading "/".
    // "units" with "../lib/a" gives "lib/a", but a ".." beyond the top stays in front.
    return (fs::path(folder) / reference).lexically_normal().relative_path().generic_string();
}

} // namespace pack
