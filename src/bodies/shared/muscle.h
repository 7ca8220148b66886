#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;

/// A muscle that turns the body on its own object.
class Muscle : public Component {
public:
    float forc = 0;  ///< Its rate: the share of the gap to its goal that it closes in a second.

    static void describe(Type<Muscle>& type);

protected:
    Body& body();
    /// One frame's or one step's turn toward an angle.
    void pullToward(float degrees);

private:
    Ref<Body> body_;
};

}  // namespace kb
