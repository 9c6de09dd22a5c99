#pragma once

#include "pack/sources/SourceTree.h"

namespace pack {

// The JSON that a Jsonnet file gives. Throws with the evaluator's message and trace.
std::string EvaluateJsonnet(const SourceFile& file, SourceReader& imports);

} // namespace pack
