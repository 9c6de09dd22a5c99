// Feeds arbitrary bytes to the readers of what the cloud answers: the lenient JSON objects and lists, packed records,
// and the per-stage value lists. A bad reply may only be refused with engine::FormatError, and whatever is accepted
// must come out of its own JSON unchanged.
//
//     cmake --preset fuzz && cmake --build --preset fuzz && mkdir -p build/fuzz/corpus
//     build/fuzz/tests/cloud_fuzzer -max_total_time=600 build/fuzz/corpus tests/fuzz/clouds

#include "FuzzSession.h"
#include "cloud/rest/CloudFields.h"
#include "core/helpers/StringHelper.h"
#include "core/helpers/ZipHelper.h"
#include "engine/util/Numbers.h"

#include <string>

namespace {

using cloud::CloudFields;

template <class Read>
void Refusable(Read read) {
    try {
        read();
    } catch (const engine::FormatError&) {
    }
}

// Reads every member as each type that callers ask for, as a reply of the wrong shape would be read.
void ReadMembers(const CloudFields& fields, int depth) {
    for (const std::string& key : fields.Keys()) {
        fields.Has(key);
        Refusable([&] { fields.Get<bool>(key); });
        Refusable([&] { fields.Get<int>(key); });
        Refusable([&] { fields.Get<int64_t>(key); });
        Refusable([&] { fields.Get<float>(key); });
        Refusable([&] { fields.Get<std::string>(key); });
        Refusable([&] { fields.Get<std::optional<std::string>>(key); });
        Refusable([&] { fields.Get<engine::DateTime>(key); });
        Refusable([&] { fields.Texts(key); });
        if (depth < 4) {
            Refusable([&] { ReadMembers(fields.Object(key), depth + 1); });
            Refusable([&] {
                for (const CloudFields& item : fields.Objects(key))
                    ReadMembers(item, depth + 1);
            });
        }
    }
}

void Read(std::string_view text) {
    try {
        const CloudFields fields = CloudFields::Parse(text);
        ReadMembers(fields, 0);
        const std::string json = fields.ToJson();
        fuzz::Expect(CloudFields::Parse(json).ToJson() == json);
        fuzz::Expect(fields.ChangedFrom(CloudFields::Parse(json)).IsEmpty());
    } catch (const engine::FormatError&) {
    }
    try {
        const std::vector<CloudFields> list = CloudFields::ParseList(text);
        for (const CloudFields& item : list)
            ReadMembers(item, 0);
        const std::string json = CloudFields::ToJson(list);
        fuzz::Expect(CloudFields::ToJson(CloudFields::ParseList(json)) == json);
    } catch (const engine::FormatError&) {
    }
    // As the per-stage records read it, for the 120 levels that ship.
    core::StringHelper::TransStringToIntArray(text, 120);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Session session;
    const std::string_view text = fuzz::Text(data, size);
    Read(text);
    // Records that travel packed are unpacked before they are read.
    std::string unpacked;
    Refusable([&] { unpacked = core::ZipHelper::GZipDecompressString(text); });
    if (!unpacked.empty())
        Read(unpacked);
    return 0;
}
