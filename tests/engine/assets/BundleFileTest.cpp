#include "engine/assets/BundleFile.h"

#include "engine/assets/TextAsset.h"
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// How many kilobytes of the mapping that holds the address are resident in this process.
long ResidentKilobytes(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        uintptr_t start = 0;
        uintptr_t end = 0;
        char dash = 0;
        if (std::istringstream range(line);
            line.find(' ') > line.find('-') && range >> std::hex >> start >> dash >> end && dash == '-') {
            inside = start <= at && at < end;
            continue;
        }
        if (inside && line.starts_with("Rss:"))
            return std::stol(line.substr(4));
    }
    return -1;
}

std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
    return bytes;
}

TEST(BundleFileTest, AMappedFileLetsGoOfThePagesThatItReadAndReadsTheSameBytesAgain) {
    const TemporaryFolder folder;
    const std::string large = Pattern(size_t{2} << 20);
    const std::vector<BundleEntry> entries = {{"large.txt", "large", TextAsset::Kind, large},
                                              {"small.txt", "small", TextAsset::Kind, "a few words"}};
    WriteFile(folder.Path() / "bundle", BundleFile::Encode(entries));

    const std::unique_ptr<const BundleFile> file = BundleFile::Map(folder.Path() / "bundle");
    ASSERT_TRUE(file);
    // In the packed order; looking it up would read the index, and with it maybe a few pages after it.
    const BundleEntry& mapped = file->Entries()[0];
    // Opening it checked every byte, and let go of them again.
    EXPECT_LT(ResidentKilobytes(mapped.bytes.data()), 256);

    ASSERT_TRUE(mapped.IsIntact());
    EXPECT_GT(ResidentKilobytes(mapped.bytes.data()), 1900);
    file->LetPagesGo(mapped.bytes);
    EXPECT_LT(ResidentKilobytes(mapped.bytes.data()), 256);
    EXPECT_EQ(mapped.bytes, large);
    EXPECT_EQ(file->Find("small.txt", TextAsset::Kind)->bytes, "a few words");

    // One held in memory has no file to read its bytes from again, so they stay.
    const std::unique_ptr<const BundleFile> held = BundleFile::FromBytes(BundleFile::Encode(entries));
    const BundleEntry& inMemory = *held->Find("large.txt", TextAsset::Kind);
    held->LetPagesGo(inMemory.bytes);
    EXPECT_EQ(inMemory.bytes, large);
}

// What a process that runs the game many times remembers must never hide damage done to the file since.
TEST(BundleFileTest, ARememberedFileIsCheckedThroughAgainOnceItHasChanged) {
    const TemporaryFolder folder;
    const std::string text = Pattern(size_t{64} << 10);
    const std::string packed =
        BundleFile::Encode(std::vector<BundleEntry>{{"text.txt", "text", TextAsset::Kind, text}});
    const std::filesystem::path file = folder.Path() / "bundle";
    const auto packAnHourAgo = [&](const std::string& bytes) {
        WriteFile(file, bytes);
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    // The same length and index, one byte of the data changed.
    std::string damaged = packed;
    damaged[damaged.size() - 100] ^= 1;

    // Written again, as a new file.
    packAnHourAgo(packed);
    ASSERT_TRUE(BundleFile::MapAndRemember(file));
    const std::unique_ptr<const BundleFile> again = BundleFile::Map(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Find("text.txt", TextAsset::Kind)->bytes, text);
    WriteFile(file, damaged);
    EXPECT_FALSE(BundleFile::Map(file));

    // Changed where it lies, at once.
    packAnHourAgo(packed);
    ASSERT_TRUE(BundleFile::MapAndRemember(file));
    {
        std::fstream inPlace(file, std::ios::in | std::ios::out | std::ios::binary);
        inPlace.seekp(static_cast<std::streamoff>(damaged.size() - 100));
        inPlace.put(damaged[damaged.size() - 100]);
    }
    EXPECT_FALSE(BundleFile::Map(file));

    // A damaged file is not remembered either.
    packAnHourAgo(damaged);
    EXPECT_FALSE(BundleFile::MapAndRemember(file));
    EXPECT_FALSE(BundleFile::Map(file));
}

} // namespace
} // namespace engine
