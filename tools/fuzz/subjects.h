#pragma once

#include <functional>
#include <string>

#include "platform/core/random.h"

namespace kb {

/// Spoils something, says what on the standard output, and lets the game use it. It runs in a process of its own, and
/// may throw a `ContentError`.
using Trial = std::function<void(Random&)>;

// Each of these does once what all trials of its subject share. They work in an empty folder.

/// The text of a scene, template, fragment or animation, or of the settings.
Trial treeTrial(const std::string& folder);
/// Well-formed but absurd values in the fields of a component.
Trial fieldTrial(const std::string& folder);
Trial svgTrial(const std::string& folder);
Trial pngTrial(const std::string& folder);
Trial soundTrial(const std::string& folder);
/// Saved characters, and the file that holds them.
Trial skinTrial(const std::string& folder);

}  // namespace kb
