/*
 * Parses the text into a temporary template and instantiates that under the given parent.
 */
#include "support/Instances.h"

#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

namespace test {

engine::NodeHandle Instantiate(const std::string& json, engine::NodeHandle parent) {
    return engine::Template(engine::Json::parse(json)).Instantiate(parent);
}

} // namespace test
