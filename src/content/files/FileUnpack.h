#pragma once

#include "content/files/FileAssetManager.h"

#include <memory>

namespace engine {
class WebRequest;
} // namespace engine

namespace content {

// One run of copying the shipped loose files into the profile, a step a frame:
//
//     unpack.Prepare();
//     while (!unpack.Step())
//         co_await NextFrame();
//     if (unpack.UnpackFinish())
//         FileAssetManager::UnpackFinish();
class FileUnpack {
public:
    void Prepare();
    // Starts the next read; false when none is left.
    bool FillRequest();
    // True when nothing is left to do.
    bool Step();
    // Reports the outcome, and is true when every file was copied.
    bool UnpackFinish();

    float progress = 0;

private:
    struct UnpackRequest {
        std::string file;
        std::shared_ptr<engine::WebRequest> request;
    };

    void Store(const UnpackRequest& read);

    std::vector<FileInfo> m_files;
    // Of the last file whose read was started.
    int m_index = -1;
    std::vector<UnpackRequest> m_loadFileReq;
    int m_errCount = 0;
    bool m_errorDiskFull = false;
    bool m_errorIOException = false;
};

} // namespace content
