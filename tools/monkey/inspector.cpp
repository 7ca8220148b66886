/*
 * Compares the running engine with snapshots taken earlier and turns a mismatch into a fault in
 * the shared record. One pair of calls brackets a gesture: joints are counted before it and
 * compared after it. A load sets the other baseline, the objects and body count of the new scene,
 * against which newcomers and added bodies are measured later. The check made for a frame
 * therefore relies on the baseline of the current scene, and it also takes what the engine has
 * logged since the last one.
 */
#include "inspector.h"

#include "bodies/shared/world_holders.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect.h"
#include "shared/object_path.h"

namespace kb {
namespace {

/// Active or not, until `visit` returns false.
template <class Visit>
void walk(Object& object, const Visit& visit) {
    // False skips only what lies below this object. Its siblings are still visited, since the loop
    // ignores how the walk of a child ended.
    if (!visit(object)) return;
    for (const auto& child : object.children()) walk(*child, visit);
}

template <class Visit>
void walkActiveTrees(const Scene& scene, const Visit& visit) {
    // Starting at the parentless objects alone keeps a child from being walked twice, once by
    // itself and once under its parent.
    for (const Ref<Object>& object : scene.objects())
        if (!object->parent()) walk(*object, visit);
}

}  // namespace

void Inspector::fault(const Object& object, const std::string& problem) {
    record_.addFault(pathOf(object) + ' ' + problem);
}

void Inspector::checkFrame() {
    for (const Ref<Object>& object : engine_.scene().objects()) {
        const Pose& pose = object->pose();
        // The dot product sums the squares of all the rotation's components, so a single NaN or
        // infinity among them shows in one test.
        if (!isFinite(pose.position) || !isFinite(pose.scale) || !std::isfinite(dot(pose.rotation, pose.rotation)))
            fault(*object, "has a pose that is not finite");
    }
    record_.mostBodies = std::max(record_.mostBodies, engine_.physics().bodyCount());
    // Fingers cannot add so many before the monkey clears the world.
    constexpr int flood = 1000;
    if (addedBodies() > flood) record_.addFault("something floods the world with bodies");
    readLog();
}

void Inspector::readLog() {
    for (const Log::Line& line : engine_.log.take()) {
        // The workshop lets the player ask for an ad before there is one.
        const bool earned = line.text == "Interstitial ad is not ready yet.";
        if (line.level == Log::Level::Error && !earned) record_.addFault("logged: " + line.text);
        // Whatever its level, such a line is counted under its full text, so each different
        // missing reference gets its own number.
        if (line.text.find("\" is missing ") != std::string::npos) ++record_.missingReferences[line.text];
    }
}

void Inspector::beforeGesture() {
    targetJoints_.clear();
    for (const auto& body : engine_.scene().all<Body>())
        targetJoints_.emplace_back(&body->object(), body->object().all<TargetJoint>().size());
}

void Inspector::afterGesture() {
    const Scene& scene = engine_.scene();
    if (!engine_.input().touches().empty()) record_.addFault("a touch outlives its finger");
    // The reference is null if the gesture destroyed the object. Only growth is a fault: a body
    // with one joint before and one after passes, with two after it does not.
    for (const auto& [object, count] : targetJoints_)
        if (object && object->all<TargetJoint>().size() > count) fault(*object, "is stuck to a finger");
    for (const auto& stick : scene.all<Joystick>())
        if (stick->drg) fault(stick->object(), "is still held");
    for (const auto& list : scene.all<ScrollList>())
        if (list->held()) fault(list->object(), "is still held");
    for (const auto& world : scene.all<destroytrach>())
        if (world->drag) fault(world->object(), "still waits for a drop");
    // Written as a negation so that a NaN size is caught too: both comparisons are false for it.
    for (const auto& camera : scene.all<Camera>())
        if (!(camera->size > 0 && camera->size < 1000)) fault(camera->object(), "has zoomed out of all bounds");
}

void Inspector::afterLoad() {
    // These references are from the scene before. One that is not null yet belongs to an object
    // that the load failed to destroy.
    for (const auto& [address, object] : original_)
        if (object) fault(*object, "outlives its scene");
    original_.clear();
    int bodies = 0;
    walkActiveTrees(engine_.scene(), [&](Object& object) {
        original_[&object] = &object;
        bodies += static_cast<int>(object.all<Body>().size());
        return true;
    });
    originalBodies_ = engine_.physics().bodyCount();
    // With 10 bodies found in the trees and 12 in the physics, 2 belong to no object here. Fewer
    // in the physics is no fault, as the walk also counts bodies on inactive objects.
    if (originalBodies_ > bodies) record_.addFault("bodies outlive their scene");
}

std::vector<Ref<Object>> Inspector::newcomers() const {
    std::vector<Ref<Object>> found;
    walkActiveTrees(engine_.scene(), [&](Object& object) {
        if (object.get<Canvas>()) return false;
        const auto known = original_.find(&object);
        // The address alone proves nothing, because a new object may be allocated where a
        // destroyed one was. In that case the stored reference is null, and the object counts as
        // new.
        if (known != original_.end() && known->second) return true;
        found.emplace_back(&object);
        // Stopping here reports the top of a new tree and not its children as well.
        return false;
    });
    return found;
}

void Inspector::afterClear(const std::vector<Ref<Object>>& leftovers) {
    for (const Ref<Object>& object : leftovers)
        if (object) fault(*object, "outlives the clearing of the world");
}

int Inspector::addedBodies() const {
    // Negative once bodies that the scene started with have been destroyed.
    return engine_.physics().bodyCount() - originalBodies_;
}

}  // namespace kb
