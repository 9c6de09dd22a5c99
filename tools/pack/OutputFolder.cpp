/*
 * Keeps the output folder in step with what a run produces. The constructor loads the list of the
 * run before, Write and Link record each path, and Finish removes what was not recorded again and
 * writes the new list.
 */
#include "pack/OutputFolder.h"

#include "engine/storage/Files.h"
#include "engine/util/Strings.h"

#include <algorithm>

namespace pack {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The stamp, and then a line for each file.
constexpr std::string_view ListName = ".packed";

} // namespace

OutputFolder::OutputFolder(fs::path folder) : m_folder(std::move(folder)) {
    const std::vector<std::string> lines = Split(TryReadFile(m_folder / ListName).value_or(""), '\n', EmptyParts::Drop);
    if (!lines.empty()) {
        m_previousStamp = lines.front();
        m_previous.insert(lines.begin() + 1, lines.end());
    }
}

bool OutputFolder::IsCurrent(const std::string& stamp) const {
    const auto exists = [this](const std::string& path) { return fs::exists(m_folder / path); };
    // Tests that the files exist, not what they contain.
    return stamp == m_previousStamp && std::all_of(m_previous.begin(), m_previous.end(), exists);
}

void OutputFolder::Write(const std::string& path, std::string_view bytes) {
    // A run that is cut short must not leave the old stamp over new files.
    if (m_written.empty())
        fs::remove(m_folder / ListName);
    m_written.insert(path);
    if (TryReadFile(m_folder / path) != bytes)
        WriteFile(m_folder / path, bytes);
}

void OutputFolder::Link(const std::string& path, const std::string& written) {
    m_written.insert(path);
    const fs::path link = m_folder / path;
    std::error_code failure;
    // A missing link lands in the error code and counts as different, so it is made below.
    if (fs::equivalent(link, m_folder / written, failure))
        return;
    fs::create_directories(link.parent_path());
    // A hard link cannot be made over an existing name.
    fs::remove(link);
    fs::create_hard_link(m_folder / written, link, failure);
    // Some file systems have no hard links; a copy serves there.
    if (failure)
        fs::copy_file(m_folder / written, link);
}

void OutputFolder::Finish(const std::string& stamp) {
    for (const std::string& path : m_previous) {
        if (const auto stale = PathInside(m_folder, path); stale && !m_written.contains(path))
            fs::remove(*stale);
    }
    // The list comes last, so its stamp vouches for a finished run.
    WriteFile(m_folder / ListName, stamp + "\n" + Join(std::vector(m_written.begin(), m_written.end()), "\n") + "\n");
}

} // namespace pack
