/*
 * Makes the player's folder and claims it with an flock on a file inside, held from construction
 * to destruction.
 */
#include "engine/platform/Profile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

Profile::Profile(const fs::path& folder) : m_folder(fs::absolute(folder)) {
    const auto unwritable = [this](std::string_view reason) {
        return std::runtime_error(fmt::format("cannot write to the profile {}: {}", m_folder.string(), reason));
    };

    std::error_code error;
    fs::create_directories(m_folder, error);
    // A folder that already holds other things is not ours to close off.
    if (!error && fs::is_empty(m_folder, error))
        fs::permissions(m_folder, fs::perms::owner_all, error);
    // Serves all three calls above: a failure in one skips the rest and leaves its error here.
    if (error)
        throw unwritable(error.message());

    // Close-on-exec matters: a program started by the game would otherwise inherit the descriptor
    // and keep the lock after the game ends.
    m_lock = open((m_folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0)
        throw unwritable(std::strerror(errno));
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws never reaches the destructor, so the descriptor is closed
        // here.
        close(m_lock);
        throw ProfileInUse(fmt::format("the profile {} is in use by another instance", m_folder.string()));
    }
}

Profile::~Profile() {
    close(m_lock);
}

fs::path Profile::DefaultFolder() {
    // A relative path is passed over: XDG_DATA_HOME=data with HOME=/home/player gives
    // /home/player/.local/share/quessel.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "quessel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/quessel";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a folder with --profile");
}

} // namespace engine
