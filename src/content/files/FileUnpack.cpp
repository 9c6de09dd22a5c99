/*
 * Copies the files of the unpack list from the package into the profile, using file requests that
 * run side by side. Step tops up the open reads, stores those that are done and reports whether
 * any were left. Errors don't stop the run: Store counts them and notes their kind, and
 * UnpackFinish turns that into a message, a report and a stored number of failed runs.
 */
#include "content/files/FileUnpack.h"

#include "content/Ports.h"
#include "content/StoredKeys.h"
#include "content/files/OBFileUtil.h"
#include "core/base/DB.h"
#include "core/text/Localization.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Host.h"

namespace content {

using namespace engine;
using core::DB;

namespace {

constexpr size_t MostReads = 20;
constexpr float ReadTimeout = 5;

bool IsDiskFull(std::error_code code) {
    // std::errc has no name for an exceeded quota, so the raw error number is compared.
    return code == std::errc::no_space_on_device || code.value() == EDQUOT;
}

bool IsRefusal(std::error_code code) {
    return code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
}

} // namespace

void FileUnpack::Prepare() {
    files = FileAssetManager::GetUnpackList();
}

bool FileUnpack::FillRequest() {
    // index stays on the last file once every read was started, so further calls keep returning
    // false.
    if (index + 1 >= Count(files))
        return false;
    const std::string& path = files.at(++index).path;
    loadFileReq.push_back({path, WebRequest::ForFile(Host::PackageFolder() / path, ReadTimeout)});
    return true;
}

bool FileUnpack::Step() {
    while (loadFileReq.size() < MostReads && FillRequest())
        continue;
    // Measures reads started, not files stored: with 40 files the first step starts 20, index is
    // 19, and progress becomes 0.475.
    progress = files.empty() ? 0 : static_cast<float>(index) / static_cast<float>(files.size());
    if (loadFileReq.empty())
        return true;
    // Goes backwards, so that an erase shifts only entries that were already looked at.
    for (int i = Count(loadFileReq) - 1; i >= 0; --i) {
        if (loadFileReq[i].request->IsDone()) {
            Store(loadFileReq[i]);
            loadFileReq.erase(loadFileReq.begin() + i);
        }
    }
    return false;
}

void FileUnpack::Store(const UnpackRequest& read) {
    if (read.request->HasError()) {
        ++errCount;
        // A failed read counts as an IO error, whatever its cause.
        error_IOException = true;
        return;
    }
    try {
        OBFileUtil::WriteFile(read.file, read.request->Data());
    } catch (const std::system_error& error) {
        ++errCount;
        // By the error's code rather than its text, which depends on the system's language.
        if (IsRefusal(error.code()))
            error_UnauthorizedAccessException = true;
        else if (IsDiskFull(error.code()))
            error_DiskFull = true;
        else
            error_IOException = true;
    }
}

bool FileUnpack::UnpackFinish() {
    if (error_DiskFull)
        DeliveryScreens::Get().ShowTips(core::Localization::Get("UIFileUnpackError"));
    const int failedRuns = DB::GetInt(keys::FileUnpackError);
    if (errCount == 0) {
        if (failedRuns > 0)
            DeliveryReports::Get().BundleUnPackError("FileUnpackFixed", std::to_string(failedRuns));
        DB::DeleteKey(keys::FileUnpackError);
        return true;
    }
    DB::SetInt(keys::FileUnpackError, failedRuns + 1);
    // Store raises errCount only together with one of the flags, so the empty kind isn't reached.
    // If a run had errors of several kinds, the first in this order is reported.
    const char* kind = error_DiskFull                      ? "DiskFull"
                       : error_IOException                 ? "IOException"
                       : error_UnauthorizedAccessException ? "UnauthorizedAccessException"
                                                           : "";
    // Sends the number of failures before this run: with 2 stored, it reports 2 and leaves 3 in
    // the store.
    DeliveryReports::Get().BundleUnPackError(kind, std::to_string(failedRuns));
    return false;
}

} // namespace content
