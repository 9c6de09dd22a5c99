/*
 * Reads from an Ogg Vorbis file how long it plays and whether it loops, without decoding any
 * sound. Decode splits the bytes into pages, then takes the sample rate from the first, the loop
 * mark from the comments in the second and the length from the last usable granule position.
 * Broken page structure or a missing identification header ends in a FormatError, and no clip is
 * made.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetTypes.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace engine {

REGISTER_ASSET(AudioClip);

namespace {

// An Ogg file is a chain of pages, each a fixed header, a table of segment sizes and a body. The first page holds the
// Vorbis identification header, the second begins with its comments.
constexpr size_t PageHeaderSize = 27;
constexpr size_t GranuleAt = 6;
constexpr size_t SegmentCountAt = 26;
constexpr size_t RateAt = 12;
constexpr std::string_view IdentificationHeader = "\x01vorbis";
constexpr std::string_view CommentHeader = "\x03vorbis";
// The granule position of a page on which no packet ends.
constexpr uint64_t NoGranule = ~uint64_t{0};

// Starts at the last byte, so that the first ends up lowest: 44 AC 00 00 in hexadecimal gives
// 0xAC44, which is 44100.
uint64_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    if (at + size > bytes.size())
        throw FormatError("the Ogg file is cut short");
    uint64_t value = 0;
    for (size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Page {
    uint64_t granule;
    // A view into the file's bytes, which must outlive the page.
    std::string_view body;
};

std::vector<Page> Pages(std::string_view file) {
    std::vector<Page> pages;
    for (size_t at = 0; at < file.size();) {
        if (file.substr(at, 4) != "OggS")
            throw FormatError("not an Ogg file");
        const size_t segments = LittleEndian(file, at + SegmentCountAt, 1);
        size_t bodySize = 0;
        // The body is as long as its segments together: sizes 255, 255 and 40 make 550, and the
        // next page starts 27 + 3 + 550 = 580 bytes after this one.
        for (size_t segment = 0; segment < segments; ++segment)
            bodySize += LittleEndian(file, at + PageHeaderSize + segment, 1);
        const size_t body = at + PageHeaderSize + segments;
        if (body + bodySize > file.size())
            throw FormatError("the Ogg file is cut short");
        pages.push_back({LittleEndian(file, at + GranuleAt, 8), file.substr(body, bodySize)});
        at = body + bodySize;
    }
    return pages;
}

// Vorbis comments are "KEY=value" texts, each after its length; the vendor's name comes first.
std::vector<std::string_view> Comments(std::string_view packet) {
    std::vector<std::string_view> comments;
    if (!packet.starts_with(CommentHeader))
        return comments;
    size_t at = CommentHeader.size();
    // Steps over the vendor's name and its length. With a name of 20 bytes, the count is read at 7
    // + 4 + 20 = 31.
    at += 4 + LittleEndian(packet, at, 4);
    const uint64_t count = LittleEndian(packet, at, 4);
    at += 4;
    // Data that stops right after a comment ends the list, whatever the count says; a break inside
    // a comment throws.
    for (uint64_t i = 0; i < count && at < packet.size(); ++i) {
        const size_t length = LittleEndian(packet, at, 4);
        if (at + 4 + length > packet.size())
            throw FormatError("the Ogg file's comments are cut short");
        comments.push_back(packet.substr(at + 4, length));
        at += 4 + length;
    }
    return comments;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetData& data) {
    const std::vector<Page> pages = Pages(data.bytes);
    if (pages.empty() || !pages.front().body.starts_with(IdentificationHeader))
        throw FormatError("not an Ogg Vorbis file");
    const uint64_t rate = LittleEndian(pages.front().body, RateAt, 4);
    if (rate == 0)
        throw FormatError("the Ogg file has no sample rate");

    uint64_t frames = 0;
    // Positions count samples per channel from the start, so the last one is the length.
    for (const Page& page : pages) {
        if (page.granule != NoGranule)
            frames = page.granule;
    }
    bool loops = false;
    if (pages.size() > 1) {
        for (const std::string_view comment : Comments(pages[1].body)) {
            const size_t equals = comment.find('=');
            // The key may be in any case but the value must match exactly: "COMMENT=loop" loops,
            // "comment=Loop" does not.
            loops |= equals != comment.npos && ToLower(comment.substr(0, equals)) == "comment" &&
                     comment.substr(equals + 1) == LoopComment;
        }
    }
    // Divided as double, since a float cannot hold every frame count above 16777216. 441000 frames
    // at 44100 give 10 seconds.
    const auto seconds = static_cast<float>(static_cast<double>(frames) / rate);
    auto clip = std::make_shared<AudioClip>(data.mapping ? KeptBytes(data.mapping, data.mapped) : KeptBytes(data.bytes),
                                            seconds, loops);
    clip->SetName(data.name);
    return clip;
}

} // namespace engine
