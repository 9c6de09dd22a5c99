/*
 * Reads and writes whole files through POSIX calls, so that a failure can carry the system's
 * errno. OpenFile owns one descriptor and turns failed calls into exceptions, and the reading and
 * writing functions build on it. A replacing write fills a partial file, flushes and closes it,
 * then renames it over the target; an append works on the file in place and cuts it back when the
 * write fails.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <tuple>

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowSystemError(std::string_view action, const fs::path& file) {
    // Copied first, because building the message may allocate and change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), "cannot " + std::string(action) + " " + file.string());
}

class OpenFile {
public:
    // When this throws, the destructor does not run, so close never gets a negative descriptor.
    OpenFile(const fs::path& file, int flags, mode_t mode = 0644)
        : m_file(file), m_descriptor(open(file.c_str(), flags | O_CLOEXEC, mode)) {
        if (m_descriptor < 0)
            ThrowSystemError("open", file);
    }

    ~OpenFile() { close(m_descriptor); }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        struct stat status {};
        fstat(m_descriptor, &status);
        // The spare byte lets the last read find the end without growing: a 10-byte file fills 10
        // of 11 bytes, and the next read returns 0.
        std::string bytes(status.st_size + 1, '\0');
        size_t size = 0;
        while (const size_t count = Checked(read(m_descriptor, &bytes[size], bytes.size() - size), "read")) {
            size += count;
            // A full buffer must grow, since a read of no bytes returns 0 and would pass for the
            // end. A file that reports size 0 but has content goes from 1 byte to 4098.
            if (size == bytes.size())
                bytes.resize(size * 2 + 4096);
        }
        bytes.resize(size);
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(Checked(write(m_descriptor, bytes.data(), bytes.size()), "write"));
    }

    // Until this returns, a crash of the machine could leave the file empty, even after the rename.
    void Flush() const { Checked(fsync(m_descriptor), "flush"); }

    off_t Size() const {
        struct stat status {};
        Checked(fstat(m_descriptor, &status), "measure");
        return status.st_size;
    }

    // Gives up whatever was written after that size. Failing, it leaves the file as it is.
    void CutBackTo(off_t size) const noexcept { std::ignore = ftruncate(m_descriptor, size); }

private:
    size_t Checked(ssize_t count, std::string_view action) const {
        if (count < 0)
            ThrowSystemError(action, m_file);
        return count;
    }

    fs::path m_file;
    int m_descriptor;
};

void MakeParentFolder(const fs::path& file) {
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
}

} // namespace

std::string ReadFile(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::optional<std::string> TryReadFile(const fs::path& file) {
    try {
        return ReadFile(file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void WriteFile(const fs::path& file, std::string_view bytes, Readers readers) {
    MakeParentFolder(file);
    // The thread's id keeps two threads that write the same target out of each other's partial
    // file.
    const fs::path partial = file.string() + "." + std::to_string(gettid()) + ".partial";
    try {
        {
            const OpenFile written(partial, O_WRONLY | O_CREAT | O_TRUNC, readers == Readers::Owner ? 0600 : 0644);
            written.WriteAll(bytes);
            written.Flush();
        }
        fs::rename(partial, file);
    } catch (const std::system_error&) {
        // Reported here and dropped, so that the caller gets the first error.
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}

// A write that runs out of room takes back the part that it wrote, so that a reader never meets half a record.
void AppendFile(const fs::path& file, std::string_view bytes) {
    MakeParentFolder(file);
    const OpenFile appended(file, O_WRONLY | O_CREAT | O_APPEND);
    const off_t before = appended.Size();
    try {
        appended.WriteAll(bytes);
    } catch (const std::system_error&) {
        appended.CutBackTo(before);
        throw;
    }
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view relative) {
    // Normalised first, so that a climb out shows at the front: "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and is refused.
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.empty() || path.is_absolute() || path == "." || *path.begin() == ".." ||
        relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    return folder / path;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's in place, so the pattern then holds the real name.
    std::string pattern = fs::temp_directory_path() / "quessel-XXXXXX";
    if (!mkdtemp(pattern.data()))
        ThrowSystemError("create", pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

} // namespace engine
