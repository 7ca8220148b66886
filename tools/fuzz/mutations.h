#pragma once

#include <string>

#include "platform/core/random.h"
#include "platform/core/value.h"

// Ways to spoil what was sound.
namespace kb {

/// A few bytes changed, cut out or repeated, more often than not in the header.
std::string spoilBytes(std::string bytes, Random& random);
/// The same, but with checksums that fit, so that the decoder reads on.
std::string spoilPng(std::string bytes, Random& random);
/// A few numbers, words or lines of YAML or SVG changed.
std::string spoilText(std::string text, Random& random);
/// A value of the same shape with absurd numbers, missing references, or too few or too many items.
Value spoilValue(const Value& value, Random& random);

}  // namespace kb
