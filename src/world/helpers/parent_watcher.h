#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Tells whether another object is its own or lies below it.
class testshelder : public Component {
public:
    Ref<Object> g;      ///< The other object.
    bool isch = false;  ///< The answer.

    static void describe(Type<testshelder>& type);

private:
    void onFrame() override { isch = g && g->isWithin(&object()); }
};

}  // namespace kb
