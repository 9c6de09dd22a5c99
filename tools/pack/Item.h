#pragma once

#include "pack/sources/Draft.h"

namespace pack {

enum class Place { Bundle, BuiltIn, Loose };

// One asset in the form that it is stored in.
struct Item {
    // What authored data may call it, in lower case.
    std::vector<std::string> Keys() const;
    // Its paths in its bundle.
    std::vector<std::string> Paths() const;

    std::string source;
    std::string name;
    std::string kind;
    // Some answer to two.
    std::vector<std::string> suffixes;

    Place place = Place::Bundle;
    // Among the built-in resources, below the package folder, or else below the assets folder.
    std::string folder;

    std::string bytes;
};

// Draws, plays and merges the drafts. What is faulty, or takes a name that another has, is reported and left out.
std::vector<Item> BakeItems(const std::vector<Draft>& drafts, Context& context);

} // namespace pack
