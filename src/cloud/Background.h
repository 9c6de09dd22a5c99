#pragma once

#include "cloud/rest/CloudLog.h"
#include "core/base/ThreadManager.h"

#include <memory>
#include <optional>

namespace cloud {

// Runs `work`, which must own all that it touches, on a worker, and then `apply` on the main thread. That is given an
// optional of the result, which is empty when the work threw; the error has been logged by then.
template <class Work, class Apply>
void ParseInBackground(Work work, Apply apply) {
    const auto result = std::make_shared<std::optional<decltype(work())>>();
    core::ThreadManager::RunAsync([result, work] { CloudLog::Attempt([&] { *result = work(); }); },
                                  [result, apply] { apply(std::move(*result)); });
}

} // namespace cloud
