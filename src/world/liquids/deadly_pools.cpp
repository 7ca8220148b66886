#include "world/liquids/deadly_pools.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/takeover/takeover.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr float lavaBurnSteps = 2;
constexpr float secondsToSwallow = 30;

}  // namespace

void LAVAscript::describe(Type<LAVAscript>& type) {
    type.field("effect", &LAVAscript::effect).field("fireRate", &LAVAscript::fireRate).field("ex", &LAVAscript::ex);
}

void LAVAscript::onFrame() {
    if (clock().claim(lastshot, fireRate)) spawn(effect, position());
}

void LAVAscript::onTriggerEnter(Collider& other) {
    if (const auto fire = other.get<ignoet>()) fire->settime(lavaBurnSteps);
    if (const auto part = other.get<AlineParts>()) part->_alin->ignetfire();
    other.object().destroy(secondsToSwallow);
}

void ASEDMANGER::onTriggerEnter(Collider& other) {
    if (const auto acid = other.get<asidscript>()) acid->setIgnor(true);
}

}  // namespace kb
