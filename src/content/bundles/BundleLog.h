#pragma once

#include "core/base/Debug.h"

namespace content {

constexpr std::string_view BundleLogTag = "GameBundleManager";

inline void LogBundle(std::string_view message) {
    core::GameDebug::Log(BundleLogTag, message);
}

inline void LogBundleError(std::string_view message) {
    core::GameDebug::LogError(BundleLogTag, message);
}

// The game can go on with a bundle cache that it failed to tidy.
template <class Work>
void TidyBundleCache(std::string_view bundleName, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        LogBundleError(fmt::format("删除Bundle缓存失败：{} {}", bundleName, error.what()));
    }
}

} // namespace content
