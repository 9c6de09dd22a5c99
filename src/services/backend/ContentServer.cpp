/*
 * Answers GET requests for files below a fixed set of two-segment roots. Serves checks the root,
 * Answer drops it and joins the remaining segments into a relative path, and Read finds that path
 * in the single folder all the roots share.
 */
#include "services/backend/ContentServer.h"

#include "engine/storage/Files.h"
#include "engine/util/Checked.h"
#include "engine/util/Strings.h"

namespace services {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 3> Roots = {"Velmora2/Release", "Velmora2/Test", "Velmora/DownLoadServer"};
constexpr size_t RootSegments = 2;

} // namespace

bool ContentServer::Serves(const Call& call) {
    const std::vector<std::string>& path = call.Path();
    return call.Method() == HttpMethod::Get && path.size() > RootSegments && Contains(Roots, path[0] + "/" + path[1]);
}

Reply ContentServer::Answer(const Call& call) const {
    const std::vector<std::string> segments(call.Path().begin() + RootSegments, call.Path().end());
    std::optional<std::string> bytes = Read(Join(segments, "/"));
    if (!bytes)
        throw Refused(Status::NotFound, "There is no such file.");
    return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

std::optional<std::string> ContentServer::Read(const std::string& relative) const {
    // The system's file calls end a path at a zero byte, so a name holding one would open a
    // different file from the one checked.
    if (m_folder.empty() || relative.find('\0') != std::string::npos)
        return std::nullopt;
    // Resolved first, so that neither ".." nor a link leads out of the tree.
    std::error_code error;
    const fs::path root = fs::canonical(m_folder, error);
    const fs::path file = fs::canonical(m_folder / relative, error);
    // Compares whole path components, so "/data/files2" does not count as inside "/data/files". An
    // empty root would match everything, which is why it is ruled out separately below.
    const bool isInside = std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end();
    if (root.empty() || !isInside || !fs::is_regular_file(file, error))
        return std::nullopt;
    return TryReadFile(file);
}

} // namespace services
