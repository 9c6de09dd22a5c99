/*
 * Keeps the names of failed atlases in one shared set, so repeated failures of an atlas count
 * once, until Log writes and empties it.
 */
#include "content/AssetBundleLoadErrors.h"

#include "core/base/Debug.h"
#include "engine/util/OrderedSet.h"
#include "engine/util/Singletons.h"

namespace content {

using namespace engine;

namespace {

constexpr size_t MostNamesInLine = 10;

struct Failures {
    OrderedSet<std::string> errorAtlas;
};

} // namespace

void AssetBundleLoadErrors::AddLoadFailed(const std::string& atlasPath) {
    // Keeps the file name: "ui/Hearts" gives "Hearts". Without a slash, npos + 1 wraps to 0 and
    // the whole text stays.
    Singletons::Get<Failures>().errorAtlas.insert(atlasPath.substr(atlasPath.rfind('/') + 1));
}

void AssetBundleLoadErrors::Log(const std::string& position) {
    const OrderedSet<std::string> names = std::exchange(Singletons::Get<Failures>().errorAtlas, {});
    if (names.empty())
        return;
    // Lists at most ten names, while the count gives the full number.
    const auto shown = std::span(names.Items()).first(std::min(names.size(), MostNamesInLine));
    core::Debug::LogError(fmt::format("atlas error,{},count={},{},", position, names.size(), fmt::join(shown, ",")));
}

} // namespace content
