/*
 * Keeps a collider's Box2D fixtures in line with its settings, its object's pose and the nearest
 * enabled body above it. Changes only put the collider on the simulation's stale list; refresh
 * then finds the Box2D body to carry the fixtures, rebuilds the shapes if the outline or their
 * frame on that body has changed, and conforms the other properties of each fixture. Without a
 * running body above, the fixtures sit on a static body of the collider's own. The rest answers
 * geometric questions from the fixtures, keeps the lists of ignored pairs and caches which
 * components hear of contacts.
 */
#include "platform/physics/solver/collider_state.h"

#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/physics/solver/probes.h"
#include "platform/scene/hooks.h"
#include "platform/scene/type_info.h"

namespace kb {

Ref<Body> bodyAbove(const Object& object) {
    Ref<Body> body = object.above<Body>();
    while (body && !body->enabled()) {
        // The search resumes from the parent of the disabled body's object, as starting at that
        // object could find the same body again.
        const Ref<Object> parent = body->object().parent();
        body = parent ? parent->above<Body>() : nullptr;
    }
    return body;
}

ColliderState::~ColliderState() {
    ColliderState::detach();
    // detach leaves the simulation set, so touches are forgotten even if the collider stopped
    // running long ago.
    if (simulation) simulation->touches.forget(*this);
    // Ignoring is mutual, so exactly the colliders listed here hold a pointer back to this one.
    for (ColliderState* other : ignored_) std::erase(other->ignored_, this);
}

void ColliderState::attach(Simulation& world) {
    simulation = &world;
    object = &owner.object();
    // Must be set before reshape, because invalidate does nothing for a collider that is not
    // running.
    running = true;
    reshape();
}

void ColliderState::detach() {
    // A second call does nothing, so the destructor may follow an earlier detach.
    if (!std::exchange(running, false)) return;
    release();
    simulation->staleColliders.remove(*this);
    simulation->triggers.remove(*this);
}

void ColliderState::invalidate() {
    if (running) simulation->staleColliders.add(*this);
}

void ColliderState::reshape() {
    reshaped_ = true;
    invalidate();
}

void ColliderState::loseBody() {
    // The fixtures are only forgotten here, since they go with the Box2D body. The body's own list
    // needs no erasing either: BodyState::detach has emptied it before calling.
    fixtures.clear();
    body = nullptr;
    reshape();
}

void ColliderState::dropFixtures() {
    // Box2D does not clear pointers to a destroyed fixture, so the list is emptied right after.
    for (b2Fixture* fixture : fixtures) fixture->GetBody()->DestroyFixture(fixture);
    fixtures.clear();
}

void ColliderState::release() {
    // Has to come before the fixtures are dropped, as it asks whether there were any that could
    // have added to the mass.
    if (body && !fixtures.empty()) simulation->unweighedBodies.add(*body);
    dropFixtures();
    if (body) std::erase(std::exchange(body, nullptr)->colliders, this);
    if (ownBody_) simulation->world.DestroyBody(std::exchange(ownBody_, nullptr));
    // The next carrier starts without fixtures, so a rebuild is needed even if the frame happens
    // to be the same.
    reshaped_ = true;
}

void ColliderState::refresh() {
    // Comes first: it settles which body the collider belongs to, and both the surface and the
    // frame depend on that.
    b2Body& on = carrier();
    const b2FixtureDef model = prepare();
    const Frame frame = frameOn(on);
    // The exchange stands on the left so that the flag is cleared even when the frame differs too.
    bool changed = std::exchange(reshaped_, false) || !frame.matches(frame_);
    if (changed) {
        frame_ = frame;
        rebuild(on, model);
    }
    for (b2Fixture* fixture : fixtures) changed |= conform(*fixture, model);
    // Becoming or ceasing to be a trigger counts as well, because weigh leaves sensors out.
    if (changed && body) simulation->unweighedBodies.add(*body);
    // A trigger whose layer meets no other has nothing to sense and stays off the list.
    trigger&& layersMet.bits ? simulation->triggers.add(*this) : simulation->triggers.remove(*this);
}

b2Body& ColliderState::carrier() {
    const Ref<Body> above = bodyAbove(owner.object());
    // A body whose Box2D body has not been made counts as none.
    BodyState* found = above && above->state().handle ? &above->state() : nullptr;
    if (found != body) {
        // Everything on the old carrier goes before the new one is taken, which keeps all fixtures
        // on one Box2D body and the collider in one body's list.
        release();
        body = found;
        if (body) body->colliders.push_back(this);
    }
    if (body) return *body->handle;

    const b2Transform place = transformOf(owner.object().pose());
    const float angle = place.q.GetAngle();
    if (!ownBody_) {
        // A default definition is that of a static body. Its user data stays null, which is how
        // bodyOf tells it from the others.
        const b2BodyDef definition;
        ownBody_ = simulation->world.CreateBody(&definition);
    }
    if (place.p != ownBody_->GetPosition() || angle != ownBody_->GetAngle())
        simulation->place(*ownBody_, place.p, angle);
    return *ownBody_;
}

Frame ColliderState::frameOn(const b2Body& carrier) const {
    const Pose& pose = owner.object().pose();
    // Enough when the carrier shares the collider's pose: position and rotation are then in the
    // Box2D body, and only the scale is left for the shapes.
    Frame frame{{0, 0}, {pose.scale.x, 0}, {0, pose.scale.y}};
    if (body && &body->owner.object() != &owner.object()) {
        const auto along = [&](Vec2 axis) {
            return fromBox(carrier.GetLocalVector(toBox(pose.rotation * Vec3(axis, 0))));
        };
        // For a collider on another object, the pose is expressed in the body's own axes. With the
        // body at (1, 0) turned by 90 degrees, a collider at (1, 2) has its origin at (2, 0).
        frame = {fromBox(carrier.GetLocalPoint(toBox(pose.position))), along(frame.x), along(frame.y)};
    }
    // The offset goes through the frame and so is scaled and turned with it: (1, 0) under a scale
    // of (2, 1) moves the origin by (2, 0).
    frame.origin = frame(offset);
    return frame;
}

b2FixtureDef ColliderState::prepare() {
    layer = owner.object().layer();
    layersMet = owner.engine().content().collidesWith(layer);
    // A surface set on the body overrides those of its colliders.
    const Surface& used = body && body->surface ? *body->surface : surface;
    b2FixtureDef model;
    // Lets colliderOf lead from a fixture back to this state.
    model.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    model.friction = std::max(capped(used.friction, 1e4F), 0.F);
    model.restitution = std::max(capped(used.bounce, 10), 0.F);
    model.isSensor = trigger;
    model.filter.categoryBits = LayerMask::of(layer).bits;
    model.filter.maskBits = trigger ? 0 : layersMet.bits;  // Box2D's sensors miss too much; see `senseTriggers`.
    return model;
}

bool ColliderState::conform(b2Fixture& fixture, const b2FixtureDef& model) {
    const b2Filter& filter = fixture.GetFilterData();
    // Compared first, as setting the filter makes Box2D check the contacts again and the waking
    // would keep a resting body from sleeping.
    if (filter.categoryBits != model.filter.categoryBits || filter.maskBits != model.filter.maskBits) {
        fixture.SetFilterData(model.filter);
        fixture.GetBody()->SetAwake(true);
    }
    if (fixture.GetFriction() != model.friction || fixture.GetRestitution() != model.restitution) {
        fixture.SetFriction(model.friction);
        fixture.SetRestitution(model.restitution);
        // A contact keeps the friction and restitution mixed when it was made, so existing ones
        // have to be told to mix them anew.
        for (b2ContactEdge* edge = fixture.GetBody()->GetContactList(); edge; edge = edge->next) {
            edge->contact->ResetFriction();
            edge->contact->ResetRestitution();
            edge->other->SetAwake(true);
        }
        fixture.GetBody()->SetAwake(true);
    }
    if (fixture.IsSensor() == model.isSensor) return false;
    // Box2D wakes nothing for a sensor's lost contacts, so what lay on it would stay in the air.
    for (b2ContactEdge* edge = fixture.GetBody()->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    fixture.SetSensor(model.isSensor);
    return true;
}

// As many shapes as before are changed in place, which is cheap and keeps their contacts.
void ColliderState::rebuild(b2Body& carrier, b2FixtureDef model) {
    Shapes& shapes = simulation->shapes;
    // The buffer of shapes belongs to the simulation and is filled afresh for each collider. That
    // is fine because Box2D copies a shape into the fixture.
    shapes.begin(frame_);
    owner.outline(shapes);
    const bool inPlace = shapes.made().size() == fixtures.size();
    if (!inPlace) dropFixtures();
    for (std::size_t i = 0; i < shapes.made().size(); ++i) {
        const auto use = [&]<class Shape>(const Shape& shape) {
            model.shape = &shape;
            if (inPlace) {
                *static_cast<Shape*>(fixtures[i]->GetShape()) = shape;
            } else {
                fixtures.push_back(carrier.CreateFixture(&model));
            }
        };
        std::visit(use, shapes.made()[i]);
    }
    // Box2D does not notice a shape overwritten in place, so the carrier is put where it already
    // stands to have the change taken up.
    if (inPlace || carrier.GetType() == b2_staticBody)
        simulation->place(carrier, carrier.GetPosition(), carrier.GetAngle());
}

void ColliderState::forFixtures(const std::function<void(b2Fixture&)>& visit) const {
    for (b2Fixture* fixture : fixtures) visit(*fixture);
}

std::optional<Bounds> ColliderState::bounds() const {
    std::optional<Bounds> all;
    // Goes through the virtual forFixtures, so a class that keeps its fixtures elsewhere is
    // covered too. Without fixtures the result is empty.
    forFixtures([&](b2Fixture& fixture) {
        Bounds one = Placed(fixture).bounds();
        // Box2D surrounds shapes other than circles with a thin skin, which is taken off here to
        // give the bare outline.
        const float skin = fixture.GetType() == b2Shape::e_circle ? 0 : b2_polygonRadius;
        one = {one.min + skin, one.max - skin};
        all = all ? Bounds{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
    });
    return all;
}

bool ColliderState::contains(Vec2 point) const {
    return std::any_of(fixtures.begin(), fixtures.end(), [&](b2Fixture* f) { return f->TestPoint(toBox(point)); });
}

std::optional<Vec2> ColliderState::closestPoint(Vec2 point) const {
    std::optional<Vec2> best;
    for (b2Fixture* fixture : fixtures) keepCloser(best, Placed(*fixture), point);
    return best;
}

void ColliderState::ignore(ColliderState& other, bool ignored) {
    // Leaving when nothing would change also ensures that the insertion below makes no duplicate
    // and that the erasure finds its entry.
    if (&other == this || ignores(other) == ignored) return;
    for (auto [one, two] : {std::pair(this, &other), std::pair(&other, this)}) {
        // The order must be the one that ignores searches by.
        const auto at = std::lower_bound(one->ignored_.begin(), one->ignored_.end(), two, std::less<>());
        ignored ? one->ignored_.insert(at, two) : one->ignored_.erase(at);
    }
    // Box2D asks again about the pairs of a refiltered fixture, so one side is enough.
    for (b2Fixture* fixture : (body ? *this : other).fixtures) {
        // The side with a body is the one refiltered. If neither has one, both are static and
        // Box2D makes no contact between them.
        fixture->Refilter();
        fixture->GetBody()->SetAwake(true);
    }
}

ColliderState::Hearers ColliderState::hearers() {
    listen();
    const std::span<const Hearer> all(hearers_);
    // One array holds both groups: of 5 hearers with a boundary of 3, the first 3 are on the
    // collider's object and the last 2 on its body's. The spans last only until the list is next
    // worked out.
    return {all.first(carrierHearers_), all.subspan(carrierHearers_)};
}

bool ColliderState::wantsStay(std::uint64_t step) {
    // Only the first question in a step checks for changes; the others get the remembered answer.
    if (std::exchange(askedInStep_, step) != step) listen();
    return wantsStay_;
}

void ColliderState::listen() {
    // Both have to match: a new body brings other hearers even if no object has changed what it
    // wants.
    if (wantsRevision_ == TypeInfo::wantsRevision() && wantsOfBody_ == body) return;
    wantsRevision_ = TypeInfo::wantsRevision();
    wantsOfBody_ = body;
    constexpr std::uint32_t touches = Hooks::contactBegin.bit | Hooks::contactStay.bit | Hooks::contactEnd.bit |
                                      Hooks::triggerEnter.bit | Hooks::triggerStay.bit | Hooks::triggerExit.bit;
    hearers_.clear();
    object->addHearers(touches, hearers_);
    carrierHearers_ = hearers_.size();
    // A body on the collider's own object is skipped, or its components would be listed twice.
    if (body && body->carried != object) body->carried->addHearers(touches, hearers_);
    // Covers the hearers on the body's object too, but asks about lasting contacts only, not
    // lasting overlaps with triggers.
    wantsStay_ =
        std::ranges::any_of(hearers_, [](const Hearer& hearer) { return hearer.type->wants(Hooks::contactStay.bit); });
}

}  // namespace kb
