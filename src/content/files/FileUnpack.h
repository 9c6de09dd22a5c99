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

    std::vector<FileInfo> files;
    // Of the last file whose read was started.
    int index = -1;
    std::vector<UnpackRequest> loadFileReq;
    int errCount = 0;
    bool error_DiskFull = false;
    bool error_IOException = false;
    bool error_UnauthorizedAccessException = false;
};

} // namespace content
