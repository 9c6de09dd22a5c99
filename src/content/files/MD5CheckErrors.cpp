/*
 * Counts digest mismatches by file name and logs an error when they pile up. CheckFailed counts in
 * failed, CheckOK moves a file's count to retrySuccess once it has passed, and LogResult adds
 * those up for the report and empties both maps.
 */
#include "content/files/MD5CheckErrors.h"

#include "content/Ports.h"
#include "core/base/Debug.h"

namespace content {

namespace {

constexpr int AlarmingCount = 10;

} // namespace

void MD5CheckErrors::CheckFailed(const std::string& path, size_t length, const std::string& digest) {
    const std::string name = GetName(path);
    const int mismatches = ++failed[name];
    // One file alone can trigger this error, while the one below needs many different files.
    // LogResult doesn't reset the flags, so each error is logged once in the object's life.
    if (mismatches >= AlarmingCount && !std::exchange(logErrorSignal1, true))
        core::Debug::LogErrorFormat("md5 failed > 10,{},{},{}", name, length, digest);
    if (failed.size() + retrySuccess.size() >= AlarmingCount && !std::exchange(logErrorSignal2, true))
        core::Debug::LogErrorFormat("md5 failed retry,{},{},{}", name, length, digest);
}

void MD5CheckErrors::CheckOK(const std::string& path) {
    const std::string name = GetName(path);
    // A file that failed 3 times and then passed moves its 3 over, and adds 3 mismatches and 1
    // file to the report.
    if (failed.contains(name) && !retrySuccess.contains(name))
        retrySuccess.insert(failed.extract(name));
}

void MD5CheckErrors::LogResult() {
    int mismatches = 0;
    for (const auto& [name, count] : retrySuccess)
        mismatches += count;
    if (!retrySuccess.empty())
        DeliveryReports::Get().DevMD5CheckFailed(mismatches, engine::Count(retrySuccess));
    failed.clear();
    retrySuccess.clear();
}

std::string MD5CheckErrors::GetName(const std::string& path) {
    // "buildres/ui/icon.a.b" gives "icon". Without a slash, npos + 1 wraps to 0 and the whole path
    // is used.
    const std::string fileName = path.substr(path.rfind('/') + 1);
    return fileName.substr(0, fileName.find('.'));
}

} // namespace content
