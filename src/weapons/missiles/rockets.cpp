/*
 * Launches rockets, steers them and blasts terrain where they hit. The launcher spawns a salvo
 * with scattered headings, then runs one routine per rocket that later turns it onto
 * targetDirection, a member they all share. The other components act on their own object: onStart
 * prepares it, frame or step callbacks turn it, and in the exploding ones the first contact that
 * counts sets off the blast and destroys the object.
 */
#include "weapons/missiles/rockets.h"

#include "bodies/shared/self_collision.h"
#include "platform/graphics/camera.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "world/terrain/terrain.h"

namespace kb {
namespace {

// The length of `way` drops out, so a far aim point does not make a faster rocket: way (3, 4) at
// speed 5 gives velocity (3, 4), and so does (6, 8).
void send(Body& rocket, Vec2 way, float speed) {
    rocket.setVelocity(unit(way) * speed);
    rocket.object().setAngle(angleOf(way));
}

}  // namespace

void RocketLauncher::describe(Type<RocketLauncher>& type) {
    using T = RocketLauncher;
    type.field("rocketPrefab", &T::rocketPrefab).field("numberOfRockets", &T::numberOfRockets, 0, 100);
    type.field("minRocketSpeed", &T::minRocketSpeed).field("maxRocketSpeed", &T::maxRocketSpeed);
    type.field("minHomingStartTime", &T::minHomingStartTime).field("maxHomingStartTime", &T::maxHomingStartTime);
    type.field("targetDirection", &T::targetDirection).field("maxAngleOffset", &T::maxAngleOffset);
    type.field("ign", &T::ign).field("p", &T::p).method("LaunchRockets", &T::LaunchRockets);
}

void RocketLauncher::LaunchRockets() {
    camera().shake(3, 2, 0, 0.2F);
    const auto holder = object().parent();
    if (!holder || !holder->activeSelf()) return;
    targetDirection = p->position() - position();
    for (int i = 0; i < numberOfRockets; ++i) {
        const auto rocket = spawn(rocketPrefab, position())->get<Body>();
        ign->ignone(rocket->get<Collider>());
        // Scatters around the aim without changing it: with an offset of 30, each rocket leaves
        // somewhere from 30 degrees on one side to 30 on the other.
        const Vec2 way = rotated(targetDirection, random().real(-maxAngleOffset, maxAngleOffset));
        const float speed = random().real(minRocketSpeed, maxRocketSpeed);
        send(*rocket, way, speed);
        // The routine gets the same speed, so a rocket changes only its heading when it turns.
        run(HomingAfterDelay(rocket, random().real(minHomingStartTime, maxHomingStartTime), speed));
    }
}

Routine RocketLauncher::HomingAfterDelay(Ref<Body> rocket, float delay, float speed) {
    co_await seconds(delay);
    // The reference turns false once the rocket is destroyed, which ends the routine.
    // targetDirection is read afresh each frame, so a new salvo also redirects rockets already
    // homing.
    while (rocket) {
        send(*rocket, targetDirection, speed);
        co_await nextFrame();
    }
}

void Rocket2D::describe(Type<Rocket2D>& type) {
    using T = Rocket2D;
    type.field("speed", &T::speed).field("lifetime", &T::lifetime).field("explosionPrefab", &T::explosionPrefab);
    type.field("explosionRadius", &T::explosionRadius).field("affectedLayers", &T::affectedLayers);
}

void Rocket2D::onCreate() {
    Body& body = *get<Body>();
    // Without gravity, the velocity set once in onStart keeps the flight straight.
    body.setGravityScale(0);
    body.setType(BodyType::Dynamic);
}

void Rocket2D::onStart() {
    get<Body>()->setVelocity(object().up() * speed);
    object().destroy(lifetime);
}

void Rocket2D::onContactBegin(const Contact&) {
    // One rocket can touch several colliders, so the flag lets only the first contact explode.
    if (std::exchange(exploded, true)) return;
    spawn(explosionPrefab, position());
    for (const Ref<Collider>& near : physics().overlapCircleAll(position(), explosionRadius, affectedLayers)) {
        log().info("{}", near->object().name);
        if (const auto terrain = near->get<tilemapexp>()) terrain->exptile(position(), 5, 5);
    }
    object().destroy();
}

void explotonrockit::describe(Type<explotonrockit>& type) {
    type.field("exp", &explotonrockit::exp);
}

void explotonrockit::onStart() {
    rb = get<Body>();
}

void explotonrockit::onFrame() {
    const Vec2 velocity = rb->velocity();
    // A body almost at rest has no steady direction, so it keeps its last angle.
    if (length(velocity) > 0.1F) object().setAngle(angleOf(velocity));
}

void explotonrockit::onContactBegin(const Contact& contact) {
    if (n != 1) return;
    // Returns before the count drops, so touching its own tag does not use up the explosion.
    if (contact.other.object().tag == object().tag) return physics().ignore(contact.other, contact.own);
    --n;
    camera().shake(5, 3, 0, 0.2F);
    if (const auto terrain = contact.other.get<tilemapexp>()) terrain->exptile(contact.point(), 7, 7);
    spawn(exp, position());
    object().destroy();
}

void rock::describe(Type<rock>& type) {
    type.field("speed", &rock::speed).field("rotationSpeed", &rock::rotationSpeed).field("target", &rock::target);
}

void rock::onStart() {
    // Drawn once, so each chaser holds to its own spot, up to 1 unit from the target on each axis.
    randomOffset = {random().real(-1, 1), random().real(-1, 1)};
    rb = get<Body>();
}

void rock::onStep() {
    if (!target) return;
    const Vec2 way = unit(target->position() + randomOffset - position());
    // The cross product of two unit vectors is the sine of the angle between them, so the turn
    // eases off as the nose comes round: at rotationSpeed 200, a target 90 degrees aside gives
    // 200, one 30 degrees aside 100.
    rb->setAngularVelocity(-cross(way, object().up()) * rotationSpeed);
    rb->setVelocity(object().up() * speed);
}

}  // namespace kb
