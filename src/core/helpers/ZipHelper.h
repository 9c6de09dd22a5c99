#pragma once

#include "engine/util/Codec.h"

#include <string>
#include <string_view>

namespace core {

// Packs texts for the cloud as Base64 of gzip. An empty text stays empty, and bad input throws engine::FormatError.
class ZipHelper {
public:
    static std::string GZipCompressString(std::string_view text) {
        return text.empty() ? std::string() : engine::Base64Encode(Compress(text));
    }

    static std::string GZipDecompressString(std::string_view packed) {
        return packed.empty() ? std::string() : Decompress(engine::Base64Decode(packed));
    }

    static std::string Compress(std::string_view bytes) { return engine::GzipCompress(bytes); }
    static std::string Decompress(std::string_view bytes) { return engine::GzipDecompress(bytes); }
};

} // namespace core
