#pragma once

#include <string_view>

namespace kb {

class Value;

/// A component whose fields must agree with each other, so that they can be judged only once its tree has set them all.
class CrossChecked {
public:
    /// Called with each value as it was written, to fail on.
    virtual void check(std::string_view field, const Value& written) const = 0;

protected:
    ~CrossChecked() = default;
};

}  // namespace kb
