/*
 * Emits, moves and draws particles, one quad for each that is in view. `restart` arms the flags;
 * from then on `advance` first moves the live particles and then lets `emitDue` add new ones,
 * while `draw` only reads them. Births here go through `add`, which draws the starting values from
 * the random generator of the draw list. The `local` flag decides the space of the stored values:
 * world particles take on the object's pose at birth, local ones when they are drawn.
 */
#include "platform/graphics/particles.h"

#include "platform/engine.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/view.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

float drawFrom(Vec2 range, Random& chance) {
    return range.x == range.y ? range.x : chance.real(range.x, range.y);
}

float meanScale(const Pose& pose) {
    return (std::abs(pose.scale.x) + std::abs(pose.scale.y)) / 2;
}

/// A local direction in the world: turned and mirrored, and as long as the mean scale makes it.
Vec3 toWorldDirection(const Pose& pose, Vec3 local) {
    // The scale bends and mirrors the direction, but `unit` takes its uneven length away: at scale
    // (-2, 4), unrotated, (1, 0, 0) becomes (-1, 0, 0) times 3.
    return unit(pose.rotation * (local * pose.scale)) * meanScale(pose);
}

/// Where a local direction points on the screen; as it is when the object is seen edge on.
Vec2 seenDirection(const Pose& pose, Vec2 local) {
    const Vec2 seen = pose.rotation * (Vec3(local, 0) * glm::sign(pose.scale));
    return length(seen) > 0.1F ? unit(seen) : local;
}

Vec3 toLocalVector(const Pose& pose, Vec3 world) {
    return pose.toLocal(pose.position + world);
}

// `turn` holds the cosine and sine of the angle: (0, 1) takes (1, 0) to (0, 1), a quarter turn
// anticlockwise.
Vec2 turned(Vec2 v, Vec2 turn) {
    return {turn.x * v.x - turn.y * v.y, turn.y * v.x + turn.x * v.y};
}

}  // namespace

void ParticleSystem::describe(Type<ParticleSystem>& type) {
    using P = ParticleSystem;
    type.base<Renderer>().field("sprites", &P::sprites).field("playOnEnable", &P::playOnEnable).field("loop", &P::loop);
    type.field("delay", &P::delay)
        .field("duration", &P::duration)
        .field("burst", &P::burst, 0, 10000)
        .field("rate", &P::rate);
    type.field("maxParticles", &P::maxParticles, 0, 10000).field("ending", &P::ending);
    type.field("shape", &P::shape).field("area", &P::area).field("depth", &P::depth).field("heading", &P::heading);
    type.field("spread", &P::spread).field("local", &P::local);
    type.field("lifetime", &P::lifetime).field("speed", &P::speed).field("size", &P::size).field("angle", &P::angle);
    type.field("spin", &P::spin).field("aspect", &P::aspect).field("colors", &P::colors).field("gravity", &P::gravity);
    type.field("drag", &P::drag).field("swirl", &P::swirl).field("drift", &P::drift).field("stretch", &P::stretch);
    type.field("sizeOverLife", &P::sizeOverLife).field("alphaOverLife", &P::alphaOverLife);
    type.field("colorOverLife", &P::colorOverLife);
    type.property("emitting", &P::emitting).property("playing", &P::playing).property("count", &P::liveCount);
    type.method("play", &P::play).method("stopEmitting", &P::stopEmitting).method("emit", &P::emit);
}

void ParticleSystem::onAttach() {
    Renderer::onAttach();
    if (playOnEnable) restart();
}

void ParticleSystem::onDetach() {
    Renderer::onDetach();
    particles.clear();
    // With `begun_` cleared, a system that is attached again does not count as over before it has
    // emitted.
    emitting_ = begun_ = false;
}

void ParticleSystem::restart() {
    emitting_ = begun_ = burstDue_ = true;
    elapsed_ = 0;
    // Forgets the old place, or the first particles would be strewn along the way from there.
    lastPosition_.reset();
}

void ParticleSystem::play() {
    for (const Ref<ParticleSystem>& system : allUnder<ParticleSystem>()) {
        // One that loops already is left alone, so `play` may be called every frame.
        if (!system->loop || !system->emitting_) system->restart();
    }
}

void ParticleSystem::stopEmitting() {
    // `begun_` stays set, so `ending` still takes effect once the last particles die.
    emitting_ = false;
    for (const Ref<ParticleSystem>& system : allUnder<ParticleSystem>()) system->emitting_ = false;
}

bool ParticleSystem::emitting() const {
    return emitting_;
}

bool ParticleSystem::playing() const {
    return emitting_ || !particles.empty();
}

void ParticleSystem::emit(int count) {
    const Pose pose = object().drawnPose();
    while (count > 0 && add(pose)) --count;
}

void ParticleSystem::emitAt(Vec3 world) {
    const Pose pose = object().drawnPose();
    if (add(pose)) particles.back().position = local ? pose.toLocal(world) : world;
}

Vec2 ParticleSystem::startingPoint(Random& chance) const {
    switch (shape) {
        // `area` is the full width and height, so a circle with area (4, 2) reaches 2 across and 1
        // up.
        case Shape::Circle: return chance.insideUnitCircle() * area / 2.F;
        case Shape::Ring: return direction(chance.real(0, 360)) * area / 2.F;
        case Shape::Box: return Vec2{chance.real(-0.5F, 0.5F), chance.real(-0.5F, 0.5F)} * area;
        default: return Vec2(0);
    }
}

bool ParticleSystem::add(const Pose& pose) {
    // A full system turns back before it draws any random number or counts as begun.
    if (liveCount() >= maxParticles) return false;
    begun_ = true;
    Random& chance = engine().graphics().drawList().random;
    const Vec2 point = startingPoint(chance);
    const Vec3 start{point, drawFrom({0, depth}, chance)};

    const bool outward = heading == Vec3(0) && point != Vec2(0);
    const Vec3 aim = toWorldDirection(pose, outward ? Vec3(point, 0) : heading == Vec3(0) ? Vec3(1, 0, 0) : heading);
    // Straight out already covers every side, so a full fan, which `spread` has by default, would
    // only blur it. A narrower one still applies: 90 turns the flight by up to 45 degrees either
    // way.
    const float fan = outward && spread >= 360 ? 0 : spread;
    const Vec3 flight{rotated(aim, drawFrom({-fan / 2, fan / 2}, chance)), aim.z};
    const Vec3 velocity = flight * drawFrom(speed, chance);

    Particle& particle = particles.emplace_back();
    particle.position = local ? start : pose.toWorld(start);
    particle.velocity = local ? toLocalVector(pose, velocity) : velocity;
    particle.life = particle.startLife = drawFrom(lifetime, chance);
    // Local sizes stay unscaled, since `draw` multiplies them by the object's mean scale.
    particle.size = aspect * drawFrom(size, chance) * (local ? 1 : meanScale(pose));
    particle.angle = drawFrom(angle, chance);
    if (!local) particle.angle = angleOf(seenDirection(pose, direction(particle.angle)));
    particle.spin = drawFrom(spin, chance);
    if (!colors.empty()) particle.color = chance.pick(colors);
    particle.picture = chance.whole(0, static_cast<int>(sprites.size()));
    return true;
}

void ParticleSystem::advance(float seconds) {
    if (playing()) {
        const Pose pose = object().drawnPose();
        move(seconds, pose);
        if (emitting_) emitDue(seconds, pose);
    }
    if (ending == Ending::Destroy && begun_ && !playing()) destroyWhenAllAreOver();
}

void ParticleSystem::move(float seconds, const Pose& pose) {
    const Vec3 down{0, -gravity * seconds, 0};
    const Vec3 fall = local ? toLocalVector(pose, down) : down;
    // Exponential decay slows particles alike however the time is cut into frames: drag 1 alone
    // keeps about 37% of the speed after a second.
    const float kept = std::exp(-drag * seconds);
    const Vec2 hub = local ? Vec2(0) : Vec2(pose.position), turn = direction(swirl * seconds);
    for (Particle& particle : particles) {
        particle.life -= seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += (particle.velocity + drift) * seconds;
        particle.angle += particle.spin * seconds;
        if (swirl == 0) continue;
        particle.position = {hub + turned(Vec2(particle.position) - hub, turn), particle.position.z};
        particle.velocity = {turned(particle.velocity, turn), particle.velocity.z};
    }
    // Written as a negation, so that a life that is not a number ends too.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.life > 0); });
}

void ParticleSystem::emitDue(float seconds, const Pose& pose) {
    const Vec3 from = lastPosition_.value_or(pose.position);
    lastPosition_ = pose.position;
    // Time within the delay earns nothing: with delay 1, a step from 0.9 to 1.1 seconds counts as
    // 0.1.
    const float before = std::max(elapsed_, delay), end = delay + duration;
    elapsed_ += seconds;
    if (elapsed_ < delay) return;
    if (std::exchange(burstDue_, false)) emit(burst);

    owed_ += std::max(0.F, rate * ((loop ? elapsed_ : std::min(elapsed_, end)) - before));
    // The cap comes before the conversion, as an int could not hold a huge number. Whole particles
    // beyond it are dropped, not caught up later; 2.5 owed gives 2 now and leaves 0.5.
    const int due = static_cast<int>(std::min(owed_, static_cast<float>(maxParticles)));
    owed_ -= std::floor(owed_);
    // Spread along the way that the object has come, so that a fast one leaves an unbroken plume.
    Pose passed = pose;
    for (int i = 1; i <= due; ++i) {
        if (!local) passed.position = lerp(from, pose.position, static_cast<float>(i) / due);
        add(passed);
    }

    if (elapsed_ < end) return;
    emitting_ = loop;
    // No second burst without a duration, or a loop would burst in every frame. Otherwise the time
    // past the end carries over: delay 1 and duration 2 take 3.1 back to 1.1.
    burstDue_ = duration > 0;
    elapsed_ = delay + (duration > 0 ? std::fmod(elapsed_ - delay, duration) : 0);
}

void ParticleSystem::destroyWhenAllAreOver() {
    bool over = true;
    for (const Ref<ParticleSystem>& system : allUnder<ParticleSystem>()) {
        // Loops would never be over by themselves; the rest may finish what they emit.
        if (system->loop) system->emitting_ = false;
        if (system->running() && system->playing()) over = false;
    }
    if (over) object().destroy();
}

void ParticleSystem::draw(const View& view) const {
    if (particles.empty()) return;
    // World particles got their scale and angle at birth, so a plain pose keeps these from
    // counting twice.
    const Pose pose = local ? object().drawnPose() : Pose{};
    const float scale = meanScale(pose) * view.scale;
    const float handedness = pose.scale.x * pose.scale.y < 0 ? -1 : 1;
    const Sprite plain;
    for (const Particle& particle : particles) {
        const Sprite& sprite = sprites.empty() ? plain : sprites[particle.picture % sprites.size()];
        const float age = clamp01(1 - particle.life / particle.startLife);
        Vec2 pixels = particle.size * sizeOverLife.at(age, 1) * scale;
        if (const Region area = sprite.region(); !area.empty()) pixels.y *= static_cast<float>(area.h) / area.w;

        Vec2 flight{0};
        if (stretch > 0) flight = pose.rotation * ((particle.velocity + drift) * pose.scale);
        pixels.x += length(flight) * stretch * view.scale;
        const Vec2 middle = view.toScreen(local ? pose.toWorld(particle.position) : particle.position);
        // The sum is never less than the diagonal, so it covers the quad at any angle while the
        // pivot lies within the sprite: 3 and 4 give 7, not 5.
        const float reach = std::abs(pixels.x) + std::abs(pixels.y);
        if (!std::isfinite(reach) || !view.canvas.shows({middle - reach, middle + reach})) continue;

        Vec2 nose = unit(flight);
        if (nose == Vec2(0)) nose = local ? seenDirection(pose, direction(particle.angle)) : direction(particle.angle);
        const Vec2 across = nose * pixels.x, up = Vec2(-nose.y, nose.x) * pixels.y * handedness;
        Color tint = color * particle.color * colorOverLife.at(age);
        tint.a *= alphaOverLife.at(age, 1);
        // Negative sizes flip the quad through `across` and `up`; the patch is asked for by
        // magnitude.
        view.canvas.quad(view.canvas.patch(sprite, glm::abs(pixels)),
                         middle - across * sprite.pivot.x - up * sprite.pivot.y, across, up,
                         view.canvas.ink(tint, blend));
    }
}

}  // namespace kb
