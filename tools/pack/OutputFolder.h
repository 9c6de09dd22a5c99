#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace pack {

// The packed tree. It touches only files that change, and keeps a list of its own so that it can take away what an
// earlier run wrote without harming anything else in the folder.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path folder);

    // The last run finished with this stamp, and its files are still there.
    bool IsCurrent(const std::string& stamp) const;

    void Write(const std::string& path, std::string_view bytes);
    // A second name for a file that this run has written.
    void Link(const std::string& path, const std::string& written);
    void Finish(const std::string& stamp);

private:
    std::filesystem::path m_folder;
    std::string m_previousStamp;
    std::set<std::string> m_previous;
    std::set<std::string> m_written;
};

} // namespace pack
