#pragma once

#include "engine/util/Math.h"
#include "pack/Context.h"

// What quessel-pack can do. Each leaves what is wrong with the sources in the context's faults.
namespace pack {

// Packs all that is sound, even when something else is not. `checkerVersion` stands for the code that checks the
// assets: while that and the sources stay the same, a finished package is left alone.
void Build(Context& context, const std::filesystem::path& outputFolder, const std::string& checkerVersion);

struct PreviewOptions {
    // Of atlases, textures, or sprites as "Atlas/Sprite"; "*" stands for any text.
    std::vector<std::string> patterns;
    std::filesystem::path file = "preview.png";
    engine::Color background = engine::Color::FromRgba(0x4A5A66FF);
    int largest = 512;
};

void Preview(Context& context, const PreviewOptions& options);

// A line for each asset whose line has the text.
std::vector<std::string> List(Context& context, const std::string& text);

} // namespace pack
