/*
 * Turns Box2D's news of contacts and the sensed trigger overlaps into one entry for each pair of
 * colliders, and tells both sides of it later. In a step, news waits in `heard_` until `endSolve`
 * works it into `touches_`; `sense` adds the overlaps, `endStep` lists in `news_` the pairs with
 * something to tell, and `deliver` calls the hooks and closes what ended. Entries and the
 * colliders' partner lists refer to each other by index, so `open` and `close` always change both.
 * Nothing may open or close a pair between `endStep` and the end of the telling, as `news_` holds
 * indexes.
 */
#include "platform/physics/solver/touches.h"

#include <span>

#include "platform/physics/solver/body_state.h"
#include "platform/scene/hooks.h"

namespace kb {
namespace {

constexpr float samePoint = 0.03F;  // Contact points closer than this add their impulses up.

Vec2 velocityBefore(const ColliderState& collider) {
    return collider.body ? collider.body->velocityBefore : Vec2(0);
}

// As the object and then the body's object would be notified, by way of what the collider keeps of them.
template <class Argument>
void tell(ColliderState& collider, const Hook<Argument>& hook, std::type_identity_t<Argument> argument) {
    Object& object = *collider.object;
    // Kept so that a change of body made by the collider's own hearers shows below.
    const BodyState* body = collider.body;
    Object& carrier = body ? *body->carried : object;
    if (object.active())
        for (const Hearer& hearer : collider.hearers().own) hearer.hear(hook, argument);
    // With no body, or with the body on the same object, there is one object only, and it has
    // heard already.
    if (&carrier == &object || !carrier.active()) return;
    if (collider.body != body) return carrier.notify(hook, argument);  // A handler has taken the body away.
    for (const Hearer& hearer : collider.hearers().carrier) hearer.hear(hook, argument);
}

/// Once its own lines have arrived: what a pair reads through them.
[[gnu::always_inline]] inline void fetchPartners(const ColliderState& collider) {
    __builtin_prefetch(collider.partners.data());
    if (collider.body) __builtin_prefetch(&collider.body->velocityBefore);
}

}  // namespace

// Box2D's normal points from fixture A to B. Whichever of the two is the first side, the stored
// normal points from the second side to the first.
void Touches::Touch::record(const Sample& sample, std::span<const float> impulses) {
    const b2WorldManifold& manifold = sample.manifold;
    const Vec2 normal = fromBox(sample.first == sides[0] ? -manifold.normal : manifold.normal);
    // Points beyond the given impulses count as 0; on a begin, that is all of them.
    for (int i = 0; i < sample.pointCount; ++i)
        addPoint({fromBox(manifold.points[i]), normal, i < std::ssize(impulses) ? impulses[i] : 0});
    relativeVelocity = velocityBefore(*sides[1]) - velocityBefore(*sides[0]);
}

// Keeps the strongest points, in falling order of impulse. A full list of 5, 3, 2, 1 that gets a
// new 4 loses the 1, and the 4 climbs to give 5, 4, 3, 2.
void Touches::Touch::addPoint(const ContactPoint& point) {
    const auto near = [&](const ContactPoint& known) {
        const Vec2 gap = known.point - point.point;
        return dot(gap, gap) < samePoint * samePoint;
    };
    std::size_t at = std::find_if(points.begin(), points.begin() + pointCount, near) - points.begin();
    if (at < pointCount) {
        points[at].impulse += point.impulse;
    } else if (pointCount < points.size()) {
        points[pointCount++] = point;
    } else if (point.impulse > points[--at].impulse) {
        points[at] = point;
    }
    // Only this entry can be out of order, so letting it climb is enough to sort the list again.
    for (; at > 0 && points[at].impulse > points[at - 1].impulse; --at) std::swap(points[at], points[at - 1]);
}

// Searches the shorter list of partners, since each pair stands in both: a crate on a floor with
// hundreds of partners looks through its own few. The pointer holds only until an entry is opened
// or closed.
Touches::Touch* Touches::find(const ColliderState& a, const ColliderState& b, bool trigger) {
    if (b.partners.size() < a.partners.size()) return find(b, a, trigger);
    for (const ColliderState::Partner& partner : a.partners)
        if (partner.other == &b && partner.trigger == trigger) return &touches_[partner.touch];
    return nullptr;
}

Touches::Touch& Touches::open(ColliderState& a, ColliderState& b, bool trigger) {
    if (Touch* known = find(a, b, trigger)) return *known;
    const int index = static_cast<int>(touches_.size());
    // The slots are the lengths before the partners are added, hence the indexes that they are
    // about to get.
    touches_.push_back({{&a, &b}, {static_cast<int>(a.partners.size()), static_cast<int>(b.partners.size())}, trigger});
    a.partners.push_back({&b, index, trigger});
    b.partners.push_back({&a, index, trigger});
    return touches_.back();
}

// Each gap, in the partners and in the touches, is filled by the last entry.
void Touches::close(int index) {
    Touch& touch = touches_[index];
    for (int side : {0, 1}) {
        ColliderState* collider = touch.sides[side];
        const int slot = touch.slots[side];
        // The collider's last partner moves into the gap, so the entry it belongs to must learn
        // its new slot. If it is itself the one to go, this changes nothing that matters.
        Touch& moved = touches_[collider->partners.back().touch];
        moved.slots[moved.sides[0] == collider ? 0 : 1] = slot;
        collider->partners[slot] = collider->partners.back();
        collider->partners.pop_back();
    }
    // Only now, with the slots settled, may the last entry be copied. With five entries, closing 1
    // moves entry 4 there, and both its partners are pointed at 1. Closing from the highest index
    // down, as `deliver` does, never moves an entry that is still to be closed.
    if (&touch != &touches_.back()) {
        touch = touches_.back();
        for (int side : {0, 1}) touch.sides[side]->partners[touch.slots[side]].touch = index;
    }
    touches_.pop_back();
}

// Each close takes one partner off the list, so this comes to an end. No hook is called for these
// pairs.
void Touches::forget(ColliderState& collider) {
    while (!collider.partners.empty()) close(collider.partners.back().touch);
}

void Touches::BeginContact(b2Contact* contact) {
    hear(Heard::Kind::Begin, *contact, nullptr);
}

void Touches::EndContact(b2Contact* contact) {
    hear(Heard::Kind::End, *contact, nullptr);
}

// Called again for the same contact when it is part of a fast impact, whose impulse shows nowhere else.
void Touches::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    hear(Heard::Kind::Solved, *contact, impulse);
}

// What the contact shows now, for the bodies may move again later in the step. Box2D's own memory alone is read here.
void Touches::hear(Heard::Kind kind, b2Contact& contact, const b2ContactImpulse* impulse) {
    Heard heard{kind, {&colliderOf(*contact.GetFixtureA()), &colliderOf(*contact.GetFixtureB())}};
    Sample& sample = heard.sample;
    // An ending contact has no points to show, so its sample keeps a count of 0.
    if (kind != Heard::Kind::End) {
        sample.pointCount = contact.GetManifold()->pointCount;
        contact.GetWorldManifold(&sample.manifold);
    }
    if (impulse) {
        sample.impulseCount = impulse->count;
        std::copy_n(impulse->normalImpulses, impulse->count, sample.impulses.begin());
        // A NaN impulse fails the comparison as well, and so counts as unsound.
        sample.sound =
            impulse->normalImpulses[0] < strongest && inReach(fromBox(contact.GetFixtureB()->GetBody()->GetPosition()));
    }
    // Destroying a fixture between steps also ends its contacts; that news is worked out at once.
    if (solving_) {
        heard_.push_back(heard);
    } else {
        handle(heard);
    }
}

void Touches::endSolve() {
    solving_ = false;
    const std::size_t count = heard_.size();
    constexpr std::size_t lead = 4;
    for (std::size_t n = 0; n < count; ++n) {
        // The colliders are fetched eight entries ahead, and what their fields point to four
        // ahead, when those fields can be read without a wait. The result does not depend on it.
        if (n + 2 * lead < count) {
            const Sample& coming = heard_[n + 2 * lead].sample;
            coming.first->fetchForTouch();
            coming.second->fetchForTouch();
        }
        if (n + lead < count) {
            const Sample& coming = heard_[n + lead].sample;
            fetchPartners(*coming.first);
            fetchPartners(*coming.second);
        }
        handle(heard_[n]);
    }
    heard_.clear();
}

void Touches::handle(const Heard& heard) {
    const Sample& sample = heard.sample;
    ColliderState &a = *sample.first, &b = *sample.second;
    switch (heard.kind) {
        case Heard::Kind::Begin: {
            Touch& touch = open(a, b, false);
            ++touch.contacts;
            // Another contact of the pair has left points already, so the pair is not new and they
            // stand until a solve replaces them.
            if (touch.pointCount > 0) return;
            // Lets the solved news of this same step through below, so that a begin can tell its
            // impulses.
            touch.sides[0]->lastBegin = touch.sides[1]->lastBegin = step_;
            touch.record(sample, {});
            return;
        }
        case Heard::Kind::End:
            // The entry stays even at 0, because another contact may begin before `endStep`
            // decides.
            if (Touch* touch = find(a, b, false)) --touch->contacts;
            return;
        case Heard::Kind::Solved: {
            // Spares the search for a pair where nobody would use the result. Both colliders may
            // have begun with others, so this only says that the pair may be new.
            const bool mayBeNew = a.lastBegin == step_ && b.lastBegin == step_;
            if (!mayBeNew && !a.wantsStay(step_) && !b.wantsStay(step_)) return;
            Touch* touch = find(a, b, false);
            if (!touch || sample.pointCount == 0 || !sample.sound) return;  // Unsound when the solver has diverged.
            // The first solve of a step clears the older points, and the pair's further contacts
            // add to it. Two contacts of two points each can thus fill all four places.
            if (std::exchange(touch->seenIn, step_) != step_) touch->pointCount = 0;
            touch->record(sample, std::span(sample.impulses).first(sample.impulseCount));
            return;
        }
    }
}

// Two triggers that sense each other share one entry, as `find` does not mind the order of the
// sides.
void Touches::sense(ColliderState& trigger, ColliderState& other) {
    open(trigger, other, true).seenIn = step_;
}

void Touches::endStep() {
    news_.clear();
    for (Touch& touch : touches_) {
        const bool seen = touch.seenIn == step_;
        // A pair can begin and end in the same step, and then tells both. A contact that was not
        // solved, as between sleeping bodies, goes on without a stay.
        touch.begins = !touch.announced;
        touch.ends = touch.trigger ? !seen : touch.contacts == 0;
        touch.stays = seen && !touch.begins && !touch.ends;
        if (touch.begins || touch.stays || touch.ends) news_.push_back(static_cast<int>(&touch - touches_.data()));
    }
}

// Handlers open and close no pairs: that takes a step, or destruction at the end of the frame.
void Touches::deliver() {
    // Each pair leads to its colliders, then to the lists of whom they tell and to their objects and bodies, and then
    // to the components that hear, and a crowd's are out of the cache: so fetch ahead, a stage at a time.
    const std::size_t count = news_.size();
    constexpr std::size_t lead = 4;
    // Empty past the end, so the last rounds fetch nothing.
    const auto sidesAt = [&](std::size_t ahead) -> std::span<ColliderState* const> {
        if (ahead >= count) return {};
        return touches_[news_[ahead]].sides;
    };
    for (std::size_t n = 0; n < count; ++n) {
        for (const ColliderState* side : sidesAt(n + 3 * lead)) side->fetchForTouch();
        for (const ColliderState* side : sidesAt(n + 2 * lead)) {
            side->fetchHearers();
            if (side->object) side->object->fetchForNotify();
            if (side->body) __builtin_prefetch(&side->body->carried);
        }
        for (const ColliderState* side : sidesAt(n + lead)) side->fetchHearersComponents();
        Touch& touch = touches_[news_[n]];
        const auto tellBoth = [&](const Hook<const Contact&>& contact, const Hook<Collider&>& trigger) {
            touch.trigger ? tellTrigger(touch, trigger) : tellContact(touch, contact);
        };
        if (touch.sides[0]->running && touch.sides[1]->running) {  // An earlier handler may have switched one off.
            if (touch.begins) tellBoth(Hooks::contactBegin, Hooks::triggerEnter);
            if (touch.stays) tellBoth(Hooks::contactStay, Hooks::triggerStay);
            touch.announced = true;
        }
        // A pair whose begin was held back, because a side was not running, gets no end either. If
        // it still touches, the next `endStep` lets it begin again.
        if (touch.ends && touch.announced) tellBoth(Hooks::contactEnd, Hooks::triggerExit);
    }
    // NOLINTNEXTLINE(modernize-loop-convert): backwards.
    for (auto index = news_.rbegin(); index != news_.rend(); ++index)
        if (touches_[*index].ends) close(*index);
}

void Touches::tellContact(const Touch& touch, const Hook<const Contact&>& hook) const {
    // A copy, since the points are changed below for the end and for the second side, while the
    // entry must keep the first side's view.
    std::array points = touch.points;
    const std::span used(points.data(), touch.pointCount);
    if (hook.bit == Hooks::contactEnd.bit)
        for (ContactPoint& point : used) point.impulse = 0;
    Vec2 velocity = touch.relativeVelocity;
    for (int side : {0, 1}) {
        ColliderState& own = *touch.sides[side];
        // A begin or an end goes to both sides, a stay only to a side that wants it.
        if (!touch.stays || own.wantsStay(step_))
            tell(own, hook, {own.owner, touch.sides[1 - side]->owner, used, velocity});
        for (ContactPoint& point : used) point.normal = -point.normal;
        velocity = -velocity;
    }
}

// The plain collider hears of the overlap as well as the trigger.
void Touches::tellTrigger(const Touch& touch, const Hook<Collider&>& hook) {
    for (int side : {0, 1}) tell(*touch.sides[side], hook, touch.sides[1 - side]->owner);
}

}  // namespace kb
