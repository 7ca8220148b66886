/*
 * Zooms and moves the camera in every late frame to keep a stretch of the world inside a rectangle
 * on the screen.
 */
#include "skins/viewfinder.h"

#include "platform/graphics/camera.h"
#include "platform/scene/type.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"

namespace kb {

void Viewfinder::describe(Type<Viewfinder>& type) {
    type.field("size", &Viewfinder::size);
}

void Viewfinder::onLateFrame() {
    const Bounds frame = get<Rect>()->screenBounds();
    if (!hasArea(frame)) return;
    Camera& view = camera();
    const Vec2 unitsPerPixel = size / frame.size();
    // The larger ratio wins, so both sides fit: 10 by 10 units in 500 by 250 pixels need 0.02 and
    // 0.04, and 0.04 is taken.
    view.size *= std::max(unitsPerPixel.x, unitsPerPixel.y) / view.unitsPerPixel();
    // Comes after the zoom, which changes the world point under the frame's centre. Moving back by
    // that point puts the origin there.
    view.object().setPosition(view.position() - view.toWorld(frame.center()));
}

}  // namespace kb
