#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Encodings and digests. Raw bytes travel as std::string. The decoders throw FormatError.
namespace engine {

std::string GzipCompress(std::string_view bytes);
// Refuses data that would unpack to more than the limit.
std::string GzipDecompress(std::string_view bytes, size_t limit = 64 << 20);
// Into a buffer that the data must fill exactly.
void GzipDecompressInto(std::string_view bytes, std::span<uint8_t> into);

std::string Base64Encode(std::string_view bytes);
// White space is skipped.
std::string Base64Decode(std::string_view text);

// Lower case.
std::string ToHex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

// Escapes all but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

} // namespace engine
