/*
 * Packs and unpacks gzip with zlib, converts bytes to and from text forms, and computes digests
 * with OpenSSL. Each gzip function sets up its own stream and hands it to a guard that ends it on
 * return or throw, so nothing is shared between calls. The digests meet in one helper, which
 * prints the raw bytes through the hex encoder.
 */
#include "engine/util/Codec.h"

#include "engine/util/Numbers.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#define ZLIB_CONST
#include <zlib.h>

namespace engine {

namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string DigestHex(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, algorithm, nullptr))
        throw std::runtime_error("the digest is not available");
    return ToHex(digest);
}

} // namespace

std::string GzipCompress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> cleanup(&stream, &deflateEnd);

    // deflateBound gives the worst-case size, so a single call with Z_FINISH can take all the
    // input; the string is then cut to what was written.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = Unsigned(bytes);
    stream.avail_in = bytes.size();
    stream.next_out = Writable(packed);
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    return packed;
}

std::string GzipDecompress(std::string_view bytes, size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanup(&stream, &inflateEnd);

    stream.next_in = Unsigned(bytes);
    stream.avail_in = bytes.size();
    std::string unpacked;
    std::string chunk(32 << 10, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = Writable(chunk);
        stream.avail_out = chunk.size();
        // Input that ends early stops making progress, and zlib then reports Z_BUF_ERROR, which
        // the next check refuses.
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw FormatError("damaged gzip data");
        // Checked before the append, so the result never grows past the limit.
        if (stream.total_out > limit)
            throw FormatError("gzip data too large");
        unpacked.append(chunk, 0, chunk.size() - stream.avail_out);
    }
    return unpacked;
}

void GzipDecompressInto(std::string_view bytes, std::span<uint8_t> into) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanup(&stream, &inflateEnd);

    stream.next_in = Unsigned(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = into.data();
    stream.avail_out = static_cast<uInt>(into.size());
    const int status = inflate(&stream, Z_FINISH);
    // The stream must have ended, which refuses longer data, and no room may be left, which
    // refuses shorter data.
    if (status != Z_STREAM_END || stream.avail_out != 0)
        throw FormatError("gzip data that does not fill its buffer");
}

std::string Base64Encode(std::string_view bytes) {
    // Three bytes become four characters, and the extra one is for the terminator that
    // EVP_EncodeBlock writes: 4 bytes need 8 + 1, and the resize drops the last.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Unsigned(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());

    std::string bytes(digits.size() / 4 * 3, '\0');
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" decodes to 3 bytes, and the 2 for
    // padding are cut off below, leaving "M".
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=') ||
        EVP_DecodeBlock(Writable(bytes), Unsigned(digits), static_cast<int>(digits.size())) != std::ssize(bytes))
        throw FormatError("malformed Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Unsigned(bytes), Unsigned(bytes) + bytes.size(), ""));
}

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_md5());
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_sha256());
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        // Through unsigned char, since a plain char may be negative: the byte 0xC3 must give
        // "%C3".
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace engine
