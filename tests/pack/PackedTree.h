#pragma once

#include "engine/storage/Files.h"
#include "pack/Commands.h"
#include "support/Fixtures.h"

namespace test {

// A small assets folder with the game's own delivery rules, and the package that the real packer makes of it.
class PackedTree {
public:
    PackedTree() {
        Write("lib/svg.libsonnet", engine::ReadFile(SourcePath("assets/lib/svg.libsonnet")));
        Deliver("{}");
        engine::WriteFile(Package() / "settings.conf", engine::ReadFile(SourcePath("assets/settings.conf")));
    }

    static std::string Square(int side, const std::string& color, const std::string& attributes = "") {
        const std::string size = "width='" + std::to_string(side) + "' height='" + std::to_string(side) + "'";
        return "<svg xmlns='http://www.w3.org/2000/svg' " + size + " " + attributes + "><rect " + size + " fill='" +
               color + "'/></svg>";
    }

    std::filesystem::path Assets() const { return m_folder.Path() / "assets"; }
    std::filesystem::path Package() const { return m_folder.Path() / "package"; }
    std::filesystem::path Cache() const { return m_folder.Path() / "cache"; }

    void Write(const std::string& path, std::string_view content) const { engine::WriteFile(Assets() / path, content); }

    // Changes members of the delivery rules. The game's town is not in the tree, so nothing is listed for it.
    void Deliver(const std::string& changes) const {
        Write("delivery.jsonnet", engine::ReadFile(SourcePath("assets/delivery.jsonnet")) +
                                      " + { arrival: [], arrivalWindows: [] } + " + changes);
    }

    // Returns the faults.
    std::vector<std::string> Pack(int threads = 2) const {
        pack::Context context(Assets(), Cache(), threads);
        pack::Build(context, Package(), "test");
        return context.faults.Lines();
    }

private:
    engine::TemporaryFolder m_folder;
};

} // namespace test
