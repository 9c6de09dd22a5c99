#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace pack {

struct SourceFile {
    // From the assets folder.
    std::string path;
    std::string content;
    std::string hash;
};

// The assets folder as it was when the run began.
class SourceTree {
public:
    explicit SourceTree(const std::filesystem::path& folder);

    const std::map<std::string, SourceFile>& Files() const { return m_files; }
    const SourceFile* Find(const std::string& path) const;
    // Of every name and content.
    std::string Hash() const;

private:
    std::map<std::string, SourceFile> m_files;
};

// Reads sources for one piece of work and notes what it looked for, found or not: the result holds for as long as all
// of that stays the same.
class SourceReader {
public:
    explicit SourceReader(const SourceTree& tree) : m_tree(tree) {}

    // Looks beside the file that asks, then in lib/, then from the top. Throws when there is none.
    const SourceFile& Read(const std::string& folder, const std::string& reference);

    const std::set<std::string>& PathsTried() const { return m_tried; }

private:
    const SourceTree& m_tree;
    std::set<std::string> m_tried;
};

// Without a trailing "/"; empty at the top.
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);
// A reference that begins with "/" counts from the top.
std::string JoinPath(const std::string& folder, const std::string& reference);

} // namespace pack
