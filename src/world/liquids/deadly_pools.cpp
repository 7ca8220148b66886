/*
 * Applies the effects of a pool once, as a collider enters, by asking it for one component after
 * another. The lookups are independent, so a collider that carries several of these components
 * gets several effects.
 */
#include "world/liquids/deadly_pools.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/dinosaur/dinosaur.h"
#include "bodies/dinosaur/dinosaur_limb.h"
#include "bodies/takeover/takeover.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "world/breakables/breakables.h"

namespace kb {
namespace {

constexpr float lavaBurnSteps = 2;
constexpr float secondsToSwallow = 30;
constexpr float secondsToCorrode = 10;

}  // namespace

void LAVAscript::describe(Type<LAVAscript>& type) {
    type.field("effect", &LAVAscript::effect).field("fireRate", &LAVAscript::fireRate).field("ex", &LAVAscript::ex);
}

void LAVAscript::onFrame() {
    // The bubbles keep their own time, whether or not anything lies in the pool.
    if (clock().claim(lastshot, fireRate)) spawn(effect, position());
}

void LAVAscript::onTriggerEnter(Collider& other) {
    if (const auto prop = other.get<DestObjict>()) prop->starexp(ex);
    if (const auto fire = other.get<ignoet>()) fire->settime(lavaBurnSteps);
    if (const auto part = other.get<AlineParts>()) part->_alin->ignetfire();
    if (const auto limb = other.get<danoani>()) limb->_daino->orgforc = 0;
    // This holds for whatever enters, even if no lookup above matched, and no handler here calls
    // it off when the object leaves again.
    other.object().destroy(secondsToSwallow);
}

void ASEDMANGER::onTriggerEnter(Collider& other) {
    // Acid takes a fixed 10 seconds, where lava has the field `ex`.
    if (const auto prop = other.get<DestObjict>()) prop->starexp(secondsToCorrode);
    if (const auto acid = other.get<asidscript>()) acid->setIgnor(true);
}

}  // namespace kb
