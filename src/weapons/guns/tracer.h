#pragma once

#include "platform/scene/component.h"

namespace kb {

/// The tracer of a gun: shows the line on its object for a moment. It also makes the gun a handle to aim by.
class LASERMANGER : public Component {
public:
    float scond = 0;  ///< Seconds that a tracer shows.

    static void describe(Type<LASERMANGER>& type);

    /// Does nothing while the last tracer still shows.
    void liser(Vec2 p1, Vec2 p2);

private:
    void onCreate() override;
    void onEnable() override;
    Routine show(Vec2 from, Vec2 to);
};

}  // namespace kb
