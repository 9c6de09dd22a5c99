/*
 * Turns the package's text manifests into lists of FileInfo, and tracks whether this build's files
 * were copied into the profile. A manifest goes from OBFileUtil through StringToFileList to
 * FileInfo::Parse, and lines that can't be used are dropped there. NeedUnpack decides from the
 * record file and the stored version whether to copy; UnpackFinish writes both, so it belongs
 * after a copy that succeeded.
 */
#include "content/files/FileAssetManager.h"

#include "content/ContentServers.h"
#include "content/StoredKeys.h"
#include "content/files/BundleDownloadManager.h"
#include "content/files/OBFileUtil.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/BuildVersion.h"
#include "engine/util/Strings.h"

namespace content {

using namespace engine;
using namespace core;

namespace {

constexpr const char* LooseFolder = "buildres";

std::vector<FileInfo> ReadManifest(const std::string& path) {
    return FileAssetManager::StringToFileList(OBFileUtil::LoadFileUTF8StreamingAssets(path));
}

} // namespace

std::optional<FileInfo> FileInfo::Parse(std::string_view line) {
    const std::vector<std::string> fields = Split(line, ',');
    // "buildres/a.bin,12" passes with an empty fileMD5. Fields after the third are ignored.
    if (fields.size() < 2)
        return std::nullopt;
    if (!IsPlainPath(fields[0])) {
        Debug::LogErrorFormat("A file list has the unsafe path \"{}\"", fields[0]);
        return std::nullopt;
    }
    return FileInfo{fields[0], fields[1], fields.size() > 2 ? fields[2] : ""};
}

void FileInfo::AppendStringBuilder(std::string& text) const {
    // The closing line break matters: LocalFiles::Init takes a record that doesn't end in one as
    // torn.
    text += fmt::format("{},{},{}\n", path, resMD5, fileMD5);
}

std::vector<FileInfo> FileAssetManager::GetUnpackList() {
    return ReadManifest(UNPACK_FILES);
}

std::vector<FileInfo> FileAssetManager::GeStaticList() {
    return ReadManifest(STATIC_FILES);
}

std::vector<FileInfo> FileAssetManager::GetAllList() {
    return ReadManifest(ALL_FILES);
}

std::vector<std::string> FileAssetManager::GetDownloadGroup() {
    return _StringToStringList(OBFileUtil::LoadFileUTF8StreamingAssets(DOWNLOAD_GROUP_LIST));
}

std::vector<FileInfo> FileAssetManager::GetGroupFiles(const std::string& group) {
    return ReadManifest(fmt::format("{}/{}.txt", DOWNLOAD_GROUP_DIR, group));
}

std::vector<FileInfo> FileAssetManager::StringToFileList(std::string_view text) {
    std::vector<FileInfo> files;
    // If "\r\n" were left in, the "\r" would stick to the last field, and the digest could no
    // longer match in FileDownload::VerifyAndStore.
    for (const std::string& line : Split(Replace(text, "\r\n", "\n"), '\n', EmptyParts::Drop)) {
        if (std::optional<FileInfo> file = FileInfo::Parse(line))
            files.push_back(std::move(*file));
    }
    return files;
}

std::vector<std::string> FileAssetManager::_StringToStringList(std::string_view text) {
    return Split(Replace(text, "\r", ""), '\n', EmptyParts::Drop);
}

FileMap FileAssetManager::_FileListToMap(const std::vector<FileInfo>& files) {
    FileMap map;
    // When a path occurs twice, the later line wins.
    for (const FileInfo& file : files)
        map[file.path] = file;
    return map;
}

bool FileAssetManager::NeedUnpack() {
    if (!OBFileUtil::FileExistStreamingAssets(UNPACK_FILES))
        return false;
    // With 7 stored, build 8 unpacks, while builds 7 and 6 don't. A missing record file forces the
    // copy whatever the version.
    return !OBFileUtil::IsExistFile(LocalFiles::LOCAL_FILES) ||
           DB::GetInt(keys::FileAssetVersion) < BuildVersion::clientVersionNumber;
}

void FileAssetManager::UnpackFinish() {
    LocalFiles& record = BundleDownloadManager::Instance().localFiles;
    record.AddOrModify(GetUnpackList());
    // An empty list adds no line, and without the file the next start would unpack again.
    record.Refresh(true);
    // Comes last: if writing the record throws, the old version stays stored, and an updated build
    // unpacks again at the next start.
    DB::SetInt(keys::FileAssetVersion, BuildVersion::clientVersionNumber);
}

std::vector<std::string> FileAssetManager::CheckUnpack(int& total, int& miss) {
    const std::vector<FileInfo> files = GetUnpackList();
    std::vector<std::string> missing;
    for (const FileInfo& file : files) {
        if (!OBFileUtil::IsExistFile(file.path))
            missing.push_back(file.path);
    }
    total = Count(files);
    miss = Count(missing);
    return missing;
}

void FileAssetManager::DeleteUnpack(bool deleteFlag) {
    for (const FileInfo& file : GetUnpackList())
        OBFileUtil::DeleteFileOrDir(file.path);
    if (deleteFlag)
        DB::DeleteKey(keys::FileAssetVersion);
}

void FileAssetManager::ClearBufferBundles() {
    // If this throws, the record stays as it was. Once the record is deleted too, NeedUnpack is
    // true again, provided that the package has an unpack list.
    OBFileUtil::DeleteFileOrDir(LooseFolder);
    BundleDownloadManager::Instance().localFiles.Delete();
}

} // namespace content
