// Feeds arbitrary text to the readers of configuration files and of reward and number lists, as the cloud may deliver
// them. A bad value may only be refused with engine::FormatError, and a number list must read back as it was written.
//
//     cmake --preset fuzz && cmake --build --preset fuzz && mkdir -p build/fuzz/corpus
//     build/fuzz/tests/config_fuzzer -max_total_time=600 build/fuzz/corpus tests/fuzz/configs

#include "FuzzSession.h"
#include "core/config/CapsConfig.h"
#include "core/config/Config.h"
#include "core/config/ConfigOperator.h"
#include "core/config/CustomConfig.h"
#include "core/helpers/Util.h"
#include "engine/util/Numbers.h"

#include <string>

namespace {

template <class Read>
void Refusable(Read read) {
    try {
        read();
    } catch (const engine::FormatError&) {
    }
}

void ReadKeyValues(std::string_view text) {
    core::ConfigOperator reader;
    reader.Read(text, true);
    // A downloaded game configuration tunes the board from these values.
    Refusable([&] { core::CustomConfig::Instance().Init(reader); });
    for (const std::vector<std::string>& row : core::ConfigOperator::ReadTextTable(text)) {
        if (row.empty())
            continue;
        const std::string& key = row.front();
        Refusable([&] { reader.GetIntValue(key); });
        Refusable([&] { reader.GetFloatValue(key); });
        Refusable([&] { reader.GetBoolValue(key); });
        Refusable([&] { reader.GetIntArrayValue(key); });
        Refusable([&] { core::CustomConfig::LoadIntArray2(reader, key); });
        Refusable([&] { core::CapsConfig::LoadConfigArray(reader, key); });
        reader.GetStringValue(key);
    }
}

void ReadLists(std::string_view text) {
    Refusable([&] { core::CapsConfig::TranslateStrToRewards(text); });
    Refusable([&] { core::CustomConfig::LoadIntArray2(text); });
    Refusable([&] { core::CapsConfig::ParseStringToIntArray(text); });
    Refusable([&] { core::Util::ParseStringToDateTime(text); });

    if (const std::optional<std::vector<int>> numbers = core::CapsConfig::StringToIntArray(text)) {
        const std::string written = core::CapsConfig::IntArrayToString(*numbers);
        fuzz::Expect(core::CapsConfig::StringToIntArray(written).value_or(std::vector<int>{}) == *numbers);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Session session;
    const std::string_view text = fuzz::Text(data, size);

    ReadKeyValues(text);
    ReadLists(text);
    size_t records = 0;
    core::Config::ForEachRecord(text, [&](const core::Config::Fields&) { ++records; });
    fuzz::Expect(records <= core::Config::SplitLines(text).size());
    return 0;
}
