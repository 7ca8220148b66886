#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

/// Tells when its object comes near the view and when it leaves, so that decoration need not run unseen.
class ViewWatcher final : public Component {
public:
    float reach = 18;  ///< How far outside the view still counts as near, in units.
    Event entered, left;

    static void describe(Type<ViewWatcher>& type);

private:
    void onFrame() override;

    bool near_ = false;
};

}  // namespace kb
