/*
 * Joins names onto the source folder given as a macro; FixturePath goes through SourcePath.
 */
#include "support/Fixtures.h"

namespace test {

std::filesystem::path SourcePath(std::string_view relative) {
    return std::filesystem::path(QUESSEL_SOURCE_DIR) / relative;
}

std::filesystem::path FixturePath(std::string_view relative) {
    return SourcePath("tests") / relative;
}

} // namespace test
