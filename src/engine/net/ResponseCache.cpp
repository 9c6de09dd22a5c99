/*
 * Keeps replies as files named by a hash of their address. A request that passes Accepts is looked
 * up with Find, and Store later writes a fresh reply under the same name. Nothing is held in
 * memory, so each call works on the folder as it finds it.
 */
#include "engine/net/ResponseCache.h"

#include "engine/platform/Host.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Files.h"
#include "engine/util/Codec.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <algorithm>
#include <fstream>

// An entry is one file: a line with the time of storing in ticks, a line with the tag, and the body.
namespace engine {

namespace fs = std::filesystem;

namespace {

struct StoredFile {
    fs::path path;
    int64_t ticks = 0;
    uint64_t size = 0;
};

fs::path Folder() {
    return Host::ProfileFolder() / "http-cache";
}

// The hash gives an address of any length a short name, without characters that a file system
// refuses.
fs::path FileOf(std::string_view url) {
    return Folder() / Sha256Hex(url);
}

// A damaged file counts as very old.
StoredFile Describe(const fs::path& path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    std::error_code ignored;
    return {path, TryParseLong(line).value_or(0), fs::file_size(path, ignored)};
}

} // namespace

bool ResponseCache::Accepts(const HttpRequest& request) {
    return request.cacheable && request.method == HttpMethod::Get && request.headers.Fields().empty() &&
           !HasText(request.url, "?");
}

std::optional<ResponseCache::Entry> ResponseCache::Find(std::string_view url) {
    const std::string bytes = TryReadFile(FileOf(url)).value_or("");
    // Without a line break, find gives npos and adding 1 wraps it to 0. The second search then
    // fails too, so an empty or missing file is a miss.
    const size_t tagStart = bytes.find('\n') + 1;
    const size_t tagEnd = bytes.find('\n', tagStart);
    if (tagEnd == std::string::npos)
        return std::nullopt;
    return Entry{bytes.substr(tagStart, tagEnd - tagStart), bytes.substr(tagEnd + 1)};
}

void ResponseCache::Store(std::string_view url, const HttpResponse& response) {
    const std::optional<std::string> tag = response.headers.Find("ETag");
    if (response.status != 200 || !tag || HasText(response.headers.Find("Cache-Control").value_or(""), "no-store"))
        return;
    try {
        WriteFile(FileOf(url), fmt::format("{}\n{}\n{}", WallClock::UtcNow().Ticks(), *tag, response.body));
    } catch (const std::system_error& error) {
        Log::Warning("A reply could not be cached: {}", error.what());
    }
}

// Goes from the newest to the oldest. With a limit of 100 and sizes 60, 30, 20 and 5 the totals
// are 60, 90, 110 and 115, so the last two go. A removed file stays in the total, hence nothing
// after it is kept.
void ResponseCache::Trim(TimeSpan maximumAge, uint64_t maximumBytes) {
    std::error_code ignored;
    std::vector<StoredFile> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), ignored)) {
        if (entry.is_regular_file(ignored))
            files.push_back(Describe(entry.path()));
    }
    std::sort(files.begin(), files.end(), [](const StoredFile& a, const StoredFile& b) { return a.ticks > b.ticks; });

    const int64_t oldestKept = (WallClock::UtcNow() - maximumAge).Ticks();
    uint64_t total = 0;
    for (const StoredFile& file : files) {
        total += file.size;
        if (file.ticks < oldestKept || total > maximumBytes)
            fs::remove(file.path, ignored);
    }
}

} // namespace engine
