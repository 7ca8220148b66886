#pragma once

#include "platform/scene/component.h"

namespace kb {

/// A pool of lava: it burns aliens, fells dinosaurs, shatters props, and in the end swallows whatever has touched it.
class LAVAscript final : public Component {
public:
    Template effect;     ///< Its own recurring bubbles and smoke.
    float fireRate = 0;  ///< Seconds between two of those.
    float ex = 0;        ///< Seconds that a breakable prop lasts in it.

    static void describe(Type<LAVAscript>& type);

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    float lastshot = 0;
};

/// A pool of acid: it eats the alien parts that enter it, and slowly shatters props.
class ASEDMANGER final : public Component {
private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace kb
