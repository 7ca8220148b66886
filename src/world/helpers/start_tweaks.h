#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Gives its object a random turn at the start.
class randomrota final : public Component {
public:
    bool scal = false;  ///< Its local scale also becomes 1.

    static void describe(Type<randomrota>& type);

private:
    void onStart() override;
};

/// Removes the sprite of its object at the start, and leaves it solid.
class enabsp final : public Component {
private:
    void onStart() override;
};

}  // namespace kb
