/*
 * Registers the fields that renderers share, and keeps each renderer in the engine's draw list
 * from the time it is attached until it is detached.
 */
#include "platform/graphics/renderer.h"

#include "platform/engine.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/type.h"

namespace kb {

void Renderer::describe(Type<Renderer>& type) {
    type.field("color", &Renderer::color).field("order", &Renderer::order).field("blend", &Renderer::blend);
}

void Renderer::onAttach() {
    engine().graphics().drawList().add(*this);
}

void Renderer::onDetach() {
    engine().graphics().drawList().remove(*this);
}

}  // namespace kb
