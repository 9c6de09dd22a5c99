#pragma once

// What every fuzzer needs around the code it feeds: a quiet log, an empty profile and a lockstep engine, made once.

#include "engine/platform/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/util/Log.h"

#include <string_view>

namespace fuzz {

struct Session {
    Session() {
        engine::Log::Redirect([](engine::LogLevel, std::string_view) {});
    }

    engine::TemporaryFolder profile;
    engine::Runtime runtime{{.profile = profile.Path(), .lockstep = true}};
};

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A fuzzer's own check of what came out; aborts so that libFuzzer keeps the input.
inline void Expect(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace fuzz
