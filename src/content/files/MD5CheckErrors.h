#pragma once

#include "engine/util/Singletons.h"

#include <map>
#include <string>

namespace content {

// Counts the digest mismatches of one download run by file. The download worker uses it during a run, the main thread
// after it.
class MD5CheckErrors {
public:
    static MD5CheckErrors& Instance() { return engine::Singletons::Get<MD5CheckErrors>(); }

    void CheckFailed(const std::string& path, size_t length, const std::string& digest);
    void CheckOK(const std::string& path);
    // Reports the mismatches that a retry repaired, and starts afresh.
    void LogResult();

    // The file's name up to its first dot.
    static std::string GetName(const std::string& path);

private:
    std::map<std::string, int> failed;
    std::map<std::string, int> retrySuccess;
    bool logErrorSignal1 = false;
    bool logErrorSignal2 = false;
};

} // namespace content
