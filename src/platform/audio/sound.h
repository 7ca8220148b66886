#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kb {

class Sound {
public:
    std::string name;
    std::vector<std::int16_t> samples;  ///< Mono; never empty.
    int rate = 0;                       ///< Samples a second.

    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }
};

}  // namespace kb
