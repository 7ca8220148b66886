/*
 * Gives the physics tests their common ground: a sandbox that can build a floor, tiles and boxes,
 * and a component that notes what physics reports. Lab registers Witness by name, so scene texts
 * can place it on any object. A test builds objects, runs steps and then reads the notes from the
 * witness, or sets its react function to act in the middle of a contact.
 */
#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "platform/graphics/tile_map.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "support/sandbox.h"

namespace kb {

/// Writes down what physics tells its object.
class Witness final : public Component {
public:
    std::vector<std::string> heard;  ///< All but the stays.
    int stays = 0;
    // Overwritten by each new contact or break, so they tell of the latest one.
    float impulse = 0, speed = 0, breakingForce = 0;
    Vec2 normal{0};
    std::function<void(const Contact&)> react;

private:
    void onContactBegin(const Contact& contact) override {
        heard.push_back("begin " + contact.other.object().name);
        impulse = contact.impulse();
        speed = contact.speed();
        normal = contact.points[0].normal;
        // Comes last, after the notes are taken, because the function may switch off or destroy
        // the object that this witness belongs to.
        if (react) react(contact);
    }
    void onContactStay(const Contact&) override { ++stays; }
    void onContactEnd(const Contact& contact) override { heard.push_back("end " + contact.other.object().name); }
    void onTriggerEnter(Collider& other) override { heard.push_back("enter " + other.object().name); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { heard.push_back("exit " + other.object().name); }
    void onJointBreak(Joint& joint) override {
        heard.emplace_back("break");
        // Read during the call, while the joint can still tell the load that broke it.
        breakingForce = joint.force();
    }
};

/// A sandbox with the things that most physics tests need.
struct Lab : Sandbox {
    // The component has to be registered before the sandbox is constructed, hence in the call to
    // the base.
    Lab() : Sandbox(std::move(Registry().add<Witness>("Witness"))) {}

    /// Its top is at y = 0, as is that of the tiles.
    Ref<Object> floor() { return build("{name: floor, position: [0, -1], BoxCollider: {size: [200, 2]}}"); }
    Ref<TileMap> tiles() {
        const auto map = build(R"({name: tiles, TileMapCollider: {}, TileMap: {kinds: [{symbol: x}],
                                   patches: [{tile: x, rect: [-100, -20, 200, 20]}]}})");
        return map->get<TileMap>();
    }
    /// A unit box with a witness.
    Ref<Body> box(Vec2 position, const std::string& bodyFields = "") {
        // The fields are put between the braces of the Body: "mass: 4" becomes "Body: {mass: 4}",
        // and an empty text leaves the defaults. The position is given at the spawn.
        const Template box = content().parse("{name: box, BoxCollider: {}, Witness: {}, Body: {" + bodyFields + "}}");
        return scene().spawn(box, position)->get<Body>();
    }
};

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

inline testing::AssertionResult near(Vec2 found, Vec2 wanted, float tolerance = 0.03F) {
    // A distance that is not a number fails this comparison, so broken positions do not pass as
    // near.
    if (distance(found, wanted) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "found " << found.x << ", " << found.y;
}

}  // namespace kb
