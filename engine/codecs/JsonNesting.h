#pragma once

#include <string_view>

namespace engine {

// Whether no array or object of a JSON text (strings skipped) lies deeper than maxDepth.
// Copying, writing and freeing a parsed value recurse, so a reader of outside JSON checks
// this before parsing.
bool JsonNestedWithin(std::string_view text, int maxDepth);

}  // namespace engine
