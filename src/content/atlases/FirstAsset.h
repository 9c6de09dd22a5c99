#pragma once

#include "content/files/BundleDownloadManager.h"
#include "engine/assets/Bundle.h"

namespace content {

// The content of a one-asset file. A file that could not be opened is traced under its name.
template <class T>
std::shared_ptr<T> LoadFirstAsset(engine::Bundle* bundle, const std::string& name) {
    if (!bundle) {
        BundleDownloadManager::TraceLoadError(name);
        return nullptr;
    }
    const std::vector<std::string> paths = bundle->AssetPaths();
    return paths.empty() ? nullptr : bundle->Load<T>(paths.front());
}

} // namespace content
