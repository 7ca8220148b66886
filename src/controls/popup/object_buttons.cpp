#include "controls/popup/object_buttons.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/dinosaur/dinosaur.h"
#include "bodies/dinosaur/dinosaur_limb.h"
#include "bodies/human/human.h"
#include "bodies/human/human_part.h"
#include "bodies/ragdoll/ragdoll.h"
#include "bodies/ragdoll/ragdoll_part.h"
#include "bodies/shared/object_marker.h"
#include "controls/selection/shared_state.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace kb {

void PopupButton::describe(Type<PopupButton>& type) {
    type.field("pup", &PopupButton::pup);
}

Ref<Object> PopupButton::target() const {
    return pup->game;
}

void destroyboton::describe(Type<destroyboton>& type) {
    type.base<PopupButton>().method("dest", &destroyboton::dest);
}

void destroyboton::dest() {
    if (const auto part = selected<AlineParts>()) {
        part->_alin->object().destroy();
    } else if (const auto limb = selected<danoani>()) {
        limb->_daino->object().destroy();
    } else if (const auto marker = selected<OBJECTS>()) {
        marker->del();
    }
}

void FilipBOTON::describe(Type<FilipBOTON>& type) {
    type.base<PopupButton>().method("rghit", &FilipBOTON::rghit).method("lift", &FilipBOTON::lift);
}

void FilipBOTON::rghit() {
    const auto chosen = target();
    if (!chosen) return;
    const float scale = chosen->localScale().x;
    if (const auto part = chosen->get<AlineParts>()) {
        scale > 0 ? part->_alin->shengfaceA() : part->_alin->shengfaceb();
        log().info("{}", scale > 0 ? "a" : "-a");
    } else if (const auto limb = chosen->get<damgeparts>()) {
        limb->_rg->flip();
    } else if (const auto limb = chosen->get<danoani>()) {
        limb->_daino->flipdaino();
    } else if (const auto humanPart = chosen->get<DrawLines>()) {
        Object& human = humanPart->player->object();
        human.setScaleX(-human.localScale().x);
    } else if (chosen->tag != "noflip" && chosen->tag != "sword") {
        chosen->setScaleX(-scale);
    }
}

void freezboton::describe(Type<freezboton>& type) {
    type.base<PopupButton>().method("freez", &freezboton::freez);
}

void freezboton::freez() {
    if (const auto body = selected<Body>()) {
        body->setType(body->type() == BodyType::Static ? BodyType::Dynamic : BodyType::Static);
    }
}

void HelManger::describe(Type<HelManger>& type) {
    type.base<PopupButton>().method("hell", &HelManger::hell);
}

void HelManger::hell() {
    if (const auto part = selected<AlineParts>()) part->_alin->heel();
}

void MessageButton::describe(Type<MessageButton>& type) {
    type.base<PopupButton>().method("send", &MessageButton::send);
}

void MessageButton::send(const std::string& method) {
    for (Ref<Object> hearer = target(); hearer; hearer = hearer->parent()) hearer->send(method);
}

void ROTATIONBUTON::describe(Type<ROTATIONBUTON>& type) {
    type.base<PopupButton>().field("game", &ROTATIONBUTON::game).field("ro", &ROTATIONBUTON::ro);
    type.method("rot", &ROTATIONBUTON::rot);
}

void ROTATIONBUTON::onStart() {
    gUI = get<inpuGUI>();
}

void ROTATIONBUTON::onFrame() {
    if (gUI->drg) rot();
}

void ROTATIONBUTON::rot() {
    if (!game) return;
    log().info("{}", game->name);
    game->setAngle(game->angle() + ro);

    const auto body = selected<Body>();
    if (!body) return;
    if (body->type() == BodyType::Dynamic) {
        body->moveRotation(game->angle());
    } else {
        body->object().setAngle(game->angle());
    }
}

}  // namespace kb
