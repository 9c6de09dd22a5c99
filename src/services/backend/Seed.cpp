/*
 * Loads a seed file into the store, and skips the work when the digest of its text equals the one
 * stored with the last seed.
 */
#include "services/backend/Seed.h"

#include "engine/storage/Files.h"
#include "engine/util/Codec.h"
#include "services/backend/Store.h"

#include <fmt/format.h>

namespace services {

using namespace engine;

namespace {

constexpr std::string_view AppliedSeedFact = "seed";
constexpr const char* BodyKey = "_body";

// The game keeps lists and objects inside an attribute as JSON text.
Json AttributesOf(const Json& entry) {
    Json attributes = Json::object();
    for (const auto& [key, value] : entry.get_ref<const Json::object_t&>()) {
        // A list such as [1,2] becomes the text "[1,2]", while 3 stays a number. The body is left
        // out because AddObjects stores it apart from the attributes.
        if (key != BodyKey)
            attributes[key] = value.is_structured() ? Json(value.dump()) : value;
    }
    return attributes;
}

void AddObjects(Store& store, const Json& seed) {
    for (const auto& [bucket, entries] : seed.get_ref<const Json::object_t&>()) {
        for (const Json& entry : entries.get_ref<const Json::array_t&>()) {
            // The owner given here must stay the same as the one ApplySeed removes by, or a later
            // seed would not replace these objects.
            const StoredObject object = store.AddObject({bucket}, "", AttributesOf(entry));
            if (entry.contains(BodyKey))
                store.SetBody(object, {Base64Encode(GzipCompress(entry[BodyKey].dump())), "text/plain"});
        }
    }
}

} // namespace

void ApplySeed(Store& store, const std::filesystem::path& file) {
    try {
        const std::string text = ReadFile(file);
        // The digest covers the raw text, so even an edited comment makes the seed apply again.
        const std::string digest = Sha256Hex(text);
        if (store.Fact(AppliedSeedFact) == digest)
            return;
        // The digest is set together with the objects it describes: stored without them, it would
        // make the next call skip the seed.
        store.Transact([&] {
            store.RemoveObjectsOf("");
            AddObjects(store, Json::parse(text, nullptr, true, /*ignore_comments=*/true));
            store.SetFact(AppliedSeedFact, digest);
        });
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot use the seed {}: {}", file.string(), error.what()));
    }
}

} // namespace services
