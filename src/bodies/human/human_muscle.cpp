/*
 * Copies the human's current rate into the muscle at each step, then either turns the limb toward
 * its bone or lets it hang. The shared `playerV` links the limbs: once its `live` is false, a limb
 * with a bone goes slack at its next step, unless `animatin` is set.
 */
#include "bodies/human/human_muscle.h"

#include "bodies/human/human.h"
#include "platform/physics/body.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void stickmov::describe(Type<stickmov>& type) {
    type.field("targit", &stickmov::targit).field("player", &stickmov::player).field("ofcet", &stickmov::ofcet);
    type.base<Muscle>().field("ik", &stickmov::ik).field("animatin", &stickmov::animatin);
    type.field("st", &stickmov::st).method("noanim", &stickmov::noanim);
}

void stickmov::noanim(bool con) {
    animatin = con;
    // The field is written directly instead of calling `noanim`, so the change goes one limb up
    // and no further.
    if (st) st->animatin = con;
}

void stickmov::onStart() {
    const Ref<HingeJoint> hinge = get<HingeJoint>();
    if (hinge && hinge->connectedBody()) st = hinge->connectedBody()->get<stickmov>();
}

void stickmov::onStep() {
    forc = player->movforc;
    if (animatin) return;
    if (!targit) {
        player->live = false;
    } else if (player->live && ik) {
        pullToward(targit->angle() + ofcet);
        body().setSurface(Surface{.friction = player->matrial});
    } else {
        body().setSurface(std::nullopt);
    }
}

}  // namespace kb
