/*
 * Turns physics contacts into sounds and effects. The contact handlers compare a speed or an
 * impulse with a threshold, and some also compare the clock with the time of their last sound,
 * before a random clip is picked. `spowensound` calls `PlayCollisionSound` on its neighbour
 * directly, which skips that component's own threshold and cooldown. `effectsound` stands apart:
 * it waits for a time instead of a contact.
 */
#include "world/sounds/impact_sounds.h"

#include "platform/physics/contact.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

// Pitch varies between 0.92 and 1.08, so that the same clip doesn't sound identical at each hit.
constexpr float pitchSpread = 0.08F;

void playOneOf(const std::vector<SoundPtr>& clips, AudioSource& source) {
    if (clips.empty()) return;
    source.clip = source.random().pick(clips);
    source.play();
}

}  // namespace

void ImpactSound2D::describe(Type<ImpactSound2D>& type) {
    using Self = ImpactSound2D;
    type.field("hitSounds", &Self::hitSounds).field("soundDelay", &Self::soundDelay);
    type.field("minVolume", &Self::minVolume).field("maxVolume", &Self::maxVolume);
    type.field("minImpactForce", &Self::minImpactForce).field("maxImpactForce", &Self::maxImpactForce);
}

void ImpactSound2D::onCreate() {
    source_ = get<AudioSource>();
    if (source_) source_->playOnEnable = false;
}

void ImpactSound2D::onContactBegin(const Contact& contact) {
    play(contact.speed());
}

void ImpactSound2D::onContactStay(const Contact& contact) {
    // Lasting contact counts at half its speed: with `minImpactForce` at 1, a scrape needs a speed
    // of 2 to be heard.
    play(contact.speed() / 2);
}

void ImpactSound2D::play(float speed) {
    // A contact turned away here leaves `lastPlayTime` alone, so a stream of weak contacts can't
    // put off the next real sound.
    if (speed < minImpactForce || clock().time < lastPlayTime + soundDelay || hitSounds.empty()) return;
    lastPlayTime = clock().time;
    const SoundPtr& clip = random().pick(hitSounds);
    source_->pitch = random().real(1 - pitchSpread, 1 + pitchSpread);
    const float range = maxImpactForce - minImpactForce;
    // With the defaults, a speed of 6.5 gives 5.5 / 11 = 0.5 and so a volume of 0.55. Equal bounds
    // would divide by zero, so they give `minVolume` instead.
    const float strength = range != 0 ? clamp01((speed - minImpactForce) / range) : 0;
    source_->playOnce(clip, lerp(minVolume, maxVolume, strength));
}

void colledersound::describe(Type<colledersound>& type) {
    type.field("_audio", &colledersound::_audio).field("_clips", &colledersound::_clips);
    type.field("rang", &colledersound::rang).method("sound", &colledersound::sound);
}

void colledersound::sound() {
    // Looked up at the first sound and kept from then on; a source set beforehand is left in
    // place.
    if (!_audio) _audio = get<AudioSource>();
    playOneOf(_clips, *_audio);
}

void colledersound::onContactBegin(const Contact& contact) {
    if (contact.impulse() > rang) sound();
}

void CollisionSoundWithDistortion::describe(Type<CollisionSoundWithDistortion>& type) {
    using Self = CollisionSoundWithDistortion;
    type.field("collisionSounds", &Self::collisionSounds).field("minCollisionForce", &Self::minCollisionForce);
    type.field("soundCooldown", &Self::soundCooldown).field("spowen", &Self::spowen);
    type.method("PlayCollisionSound", &Self::PlayCollisionSound);
}

void CollisionSoundWithDistortion::PlayCollisionSound(float /*force*/) {
    const Ref<AudioSource> source = get<AudioSource>();
    if (source && !collisionSounds.empty()) source->playOnce(random().pick(collisionSounds));
}

void CollisionSoundWithDistortion::onContactBegin(const Contact& contact) {
    // `spowen` silences only this handler. `PlayCollisionSound` still works when called from
    // outside, which is how `spowensound` gets its sound without a second one from here.
    if (spowen || contact.speed() < minCollisionForce || clock().time < lastSoundTime + soundCooldown) return;
    // Comes before the time is stored, so an object without a body stays silent and starts no
    // cooldown.
    if (!get<Body>()) return;
    lastSoundTime = clock().time;
    PlayCollisionSound(contact.speed());
}

void spowensound::describe(Type<spowensound>& type) {
    using Self = spowensound;
    type.field("mask", &Self::mask).field("threshold", &Self::threshold).field("delay", &Self::delay);
    type.field("effect", &Self::effect).field("offset", &Self::offset).field("onImpact", &Self::onImpact);
}

void spowensound::onContactBegin(const Contact& contact) {
    if (contact.speed() < threshold || !effect || !mask.has(contact.other.object().layer())) return;
    // Goes from the last contact point to the first and checks the clock before each. With a
    // `delay` of 1 at time 3, the first effect sets `readyAt_` to 4, which ends the loop.
    for (auto at = contact.points.rbegin(); at != contact.points.rend() && clock().time >= readyAt_; ++at) {
        readyAt_ = clock().time + delay;
        if (const auto sound = get<CollisionSoundWithDistortion>()) sound->PlayCollisionSound(contact.speed());
        spawn(effect, at->point - at->normal * offset)->setActive(true);
        onImpact.raise(encode(at->point));
    }
}

void effectsound::describe(Type<effectsound>& type) {
    type.field("_clips", &effectsound::_clips).field("t", &effectsound::t);
}

Routine effectsound::playLater() {
    co_await seconds(t);
    // The source is looked up and tested after the wait, so a sound that began in the meantime
    // plays on undisturbed.
    if (const Ref<AudioSource> source = get<AudioSource>(); !source->playing()) playOneOf(_clips, *source);
}

}  // namespace kb
