#include "platform/graphics/renderer.h"

#include "platform/engine.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/stage.h"
#include "platform/scene/type.h"

namespace kb {

void Renderer::describe(Type<Renderer>& type) {
    type.field("color", &Renderer::color).field("order", &Renderer::order).field("blend", &Renderer::blend);
}

void Renderer::onAttach() {
    engine().graphics().stage().add(*this);
}

void Renderer::onDetach() {
    engine().graphics().stage().remove(*this);
}

}  // namespace kb
