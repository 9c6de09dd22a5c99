#include "content/files/FileUnpack.h"

#include "content/Ports.h"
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
constexpr std::string_view FailedRunsKey = "FileUnpackError";

bool IsDiskFull(std::error_code code) {
    return code == std::errc::no_space_on_device || code.value() == EDQUOT;
}

bool IsRefusal(std::error_code code) {
    return code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
}

} // namespace

void FileUnpack::Prepare() {
    m_files = FileAssetManager::GetUnpackList();
}

bool FileUnpack::FillRequest() {
    if (m_index + 1 >= Count(m_files))
        return false;
    const std::string& path = m_files.at(++m_index).path;
    m_loadFileReq.push_back({path, WebRequest::ForFile(Host::PackageFolder() / path, ReadTimeout)});
    return true;
}

bool FileUnpack::Step() {
    while (m_loadFileReq.size() < MostReads && FillRequest())
        continue;
    progress = m_files.empty() ? 0 : static_cast<float>(m_index) / static_cast<float>(m_files.size());
    if (m_loadFileReq.empty())
        return true;
    for (int i = Count(m_loadFileReq) - 1; i >= 0; --i) {
        if (m_loadFileReq[i].request->IsDone()) {
            Store(m_loadFileReq[i]);
            m_loadFileReq.erase(m_loadFileReq.begin() + i);
        }
    }
    return false;
}

void FileUnpack::Store(const UnpackRequest& read) {
    if (read.request->HasError()) {
        ++m_errCount;
        m_errorIOException = true;
        return;
    }
    try {
        OBFileUtil::WriteFile(read.file, read.request->Data());
    } catch (const std::system_error& error) {
        ++m_errCount;
        if (IsDiskFull(error.code()))
            m_errorDiskFull = true;
        else if (!IsRefusal(error.code()))
            m_errorIOException = true;
    }
}

bool FileUnpack::UnpackFinish() {
    if (m_errorDiskFull)
        DeliveryScreens::Get().ShowTips(core::Localization::Get("UIFileUnpackError"));
    const int failedRuns = DB::GetInt(FailedRunsKey);
    if (m_errCount == 0) {
        if (failedRuns > 0)
            DeliveryReports::Get().BundleUnPackError("FileUnpackFixed", std::to_string(failedRuns));
        DB::DeleteKey(FailedRunsKey);
        return true;
    }
    DB::SetInt(FailedRunsKey, failedRuns + 1);
    const char* kind = m_errorDiskFull      ? "DiskFull"
                       : m_errorIOException ? "IOException"
                                            : "UnauthorizedAccessException";
    DeliveryReports::Get().BundleUnPackError(kind, std::to_string(failedRuns));
    return false;
}

} // namespace content
