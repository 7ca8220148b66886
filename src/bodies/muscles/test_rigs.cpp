/*
 * Drives and reads hinges and bodies directly, frame by frame, except for INDEST, which acts when
 * OnMove is called.
 */
#include "bodies/muscles/test_rigs.h"

#include "platform/graphics/renderer.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void bodytest::describe(Type<bodytest>& type) {
    type.field("leftLeg", &bodytest::leftLeg).field("rightLeg", &bodytest::rightLeg);
    type.field("leftArm", &bodytest::leftArm).field("rightArm", &bodytest::rightArm);
    type.field("walkingSpeed", &bodytest::walkingSpeed).field("legSwingRange", &bodytest::legSwingRange);
    type.field("armSwingRange", &bodytest::armSwingRange);
}

void bodytest::onFrame() {
    // Runs between -1 and 1; at the default speed of 2 a full cycle takes about 3.14 seconds.
    const float swing = std::sin(clock().time * walkingSpeed);
    // Equal lower and upper limits leave the hinge no play, which forces it to the angle.
    const auto pin = [&](HingeJoint& hinge, float range) { hinge.setLimits({range * swing, range * swing}); };
    pin(*leftLeg, legSwingRange);
    // At a swing of 0.5 the default legs go to 22.5 and -22.5 degrees and the arms to 15 and -15.
    pin(*rightLeg, -legSwingRange);
    pin(*leftArm, armSwingRange);
    pin(*rightArm, -armSwingRange);
}

void testrota::describe(Type<testrota>& type) {
    type.field("hinge", &testrota::hinge);
}

void testrota::onFrame() {
    const Limits limits = hinge->limits();
    // Puts reversed limits in order, so 30 and -10 become -10 to 30. minmax returns references,
    // which is why limits has to be a named local.
    const auto [lower, upper] = std::minmax(limits.lower, limits.upper);
    if (hinge->travel() < lower || hinge->travel() > upper) hinge->setUseLimits(false);
}

void testtimin::describe(Type<testtimin>& type) {
    type.field("hinge", &testtimin::hinge).field("body", &testtimin::body).field("hingeAngle", &testtimin::hingeAngle);
    type.field("bodyAngle", &testtimin::bodyAngle).field("readout", &testtimin::readout);
}

void testtimin::onFrame() {
    hingeAngle = hinge->travel();
    bodyAngle = body->angle();
    if (!readout) return;
    const auto degrees = [](float angle) { return std::to_string(std::lround(angle)) + "°"; };
    readout->text = "hinge " + degrees(hingeAngle) + "\nbody " + degrees(bodyAngle);
}

void ggg::describe(Type<ggg>& type) {
    type.field("rb", &ggg::rb).field("v", &ggg::v).field("r", &ggg::r);
}

void ggg::onFrame() {
    if (clock().delta > 0) rb->addForceAt(v, r);  // In a pause the forces would pile up.
}

void INDEST::describe(Type<INDEST>& type) {
    type.field("speed", &INDEST::speed);
    type.method("OnMove", &INDEST::OnMove);
}

void INDEST::OnMove(Vec2 dir) {
    // Replaces the velocity, and dir is not normalised: (3, 4) at speed 2 gives (6, 8), and a zero
    // dir stops the body.
    if (const auto body = get<Body>()) body->setVelocity(speed * dir);
}

}  // namespace kb
