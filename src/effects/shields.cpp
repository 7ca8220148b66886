/*
 * Shows shields at the source of a spell and takes them down again. Shield fixes the common order
 * in Play and Stop, first the BaseVfx part and then a hook that each kind fills in. The particle
 * and water shields only start and stop their players there. EarthShield keeps a list of shards
 * and moves them with routines: spin and rise after a play, dwindle after a stop.
 */
#include "effects/shields.h"

#include "platform/engine.h"
#include "platform/graphics/particles.h"
#include "platform/physics3d/physics3d.h"
#include "platform/scene/type.h"

namespace kb::Drumlo::Vantiq {

void Shield::describe(Type<Shield>& type) {
    type.base<BaseVfx>().field("_RadiusFactor", &Shield::_RadiusFactor);
    type.field("_HitEffectPrefab", &Shield::_HitEffectPrefab).method("OnHit", &Shield::OnHit);
}

void Shield::Play(const VfxData& data) {
    // Must come before PlayImplementation, because it stops all routines and would end those that
    // the hook starts.
    BaseVfx::Play(data);
    object().setPosition3(data.Source());
    // A factor of 0.5 and a radius of 3 give a scale of 1.5. Position and scale must be set before
    // the hook, as EarthShield converts its shards' starting points with this pose.
    object().setLocalScale(Vec3(_RadiusFactor * data.Radius()));
    object().setActive(true);
    PlayImplementation();
}

void Shield::Stop() {
    // Ends the running routines and starts the countdown to removal, so whatever the hook shows
    // has _DestoyDelay seconds to finish.
    BaseVfx::Stop();
    StopImplemenation();
}

void Shield::burst(const Template& particles, Vec3 point, Vec3 forward) const {
    // The template must have its particle system on the root object, where it is looked up.
    ParticleSystem& copy = *spawn(particles, point)->get<ParticleSystem>();
    put(copy, point, forward);
    copy.play();
}

void ParticleSystemShield::describe(Type<ParticleSystemShield>& type) {
    type.base<Shield>().field("_ShieldEffect", &ParticleSystemShield::_ShieldEffect);
}

void ParticleSystemShield::PlayImplementation() {
    _ShieldEffect->play();
}

void ParticleSystemShield::StopImplemenation() {
    _ShieldEffect->stopEmitting();
}

void WaterShield::describe(Type<WaterShield>& type) {
    using T = WaterShield;
    type.base<Shield>().field("_Anim", &T::_Anim).field("_WaterAdditionalParticles", &T::_WaterAdditionalParticles);
    type.field("_SpawnAnimation", &T::_SpawnAnimation).field("_DespawnAnimation", &T::_DespawnAnimation);
}

void WaterShield::PlayImplementation() {
    _WaterAdditionalParticles->play();
    animate(_SpawnAnimation);
}

void WaterShield::StopImplemenation() {
    _WaterAdditionalParticles->stopEmitting();
    animate(_DespawnAnimation);
}

void WaterShield::animate(const ClipPtr& clip) const {
    // The player holds one clip at a time, so the despawn clip takes the place of the spawn clip.
    _Anim->clip = clip;
    _Anim->play();
}

void EarthShield::describe(Type<EarthShield>& type) {
    using T = EarthShield;
    type.base<Shield>().field("_ShardRigidbodies", &T::_ShardRigidbodies).field("_ShardScale", &T::_ShardScale);
    type.field("_AnimSpeed", &T::_AnimSpeed).field("_AnimCurve", &T::_AnimCurve);
    type.field("_SpawnExplosionEffectPrefab", &T::_SpawnExplosionEffectPrefab);
    type.field("_RotationObjectOuter", &T::_RotationObjectOuter).field("_RotationSpeedOuter", &T::_RotationSpeedOuter);
    type.field("_RotationObjectInner", &T::_RotationObjectInner).field("_RotationSpeedInner", &T::_RotationSpeedInner);
    type.field("_ShardRadiusSpawn", &T::_ShardRadiusSpawn);
}

void EarthShield::PlayImplementation() {
    run(spin());
    // The assembled poses are read only once, before any shard has moved. On a later play the
    // shards lie where they fell, and their poses would be the wrong goal.
    if (shards_.empty()) {
        for (const Ref<Body3D>& body : _ShardRigidbodies) shards_.push_back({body, {}, body->object().localPose()});
    }
    // First all of them, so that no shard is taken for the ground.
    for (const Shard& shard : shards_) setLoose(shard, false);
    for (Shard& shard : shards_) unearth(shard);
    // Needs the start poses that unearth has just stored.
    run(rise());
}

void EarthShield::StopImplemenation() {
    // From here physics moves the shards, while dwindle writes only their scale, so the two do not
    // compete over the position.
    for (const Shard& shard : shards_) setLoose(shard, true);
    run(dwindle());
}

void EarthShield::setLoose(const Shard& shard, bool loose) {
    // While kinematic, a shard ignores forces and stays on the path that rise writes.
    shard.body->setKinematic(!loose);
    if (const auto collider = shard.body->get<MeshCollider3D>()) collider->setEnabled(loose);
}

void EarthShield::unearth(Shard& shard) const {
    const float reach = random().real(_ShardRadiusSpawn.x, _ShardRadiusSpawn.y);
    const Quat tumble = rotationOf(Vec3{random().turn(), random().turn(), random().turn()});
    const Vec3 middle = object().position3(), down{0, -1, 0};
    // Without ground within reach of the ray, a point one unit below the middle serves instead.
    const Vec3 ground = engine().physics3d().rayCast(middle, down, 10).value_or(middle + down);
    // The shard starts in the direction of its assembled place, seen from above. A place of (3, 2,
    // 4) flattens to (3, 0, 4), and a reach of 10 puts the start at (6, 0, 8) from the ground
    // point.
    const Vec3 start = ground + unit(shard.assembled.position * Vec3(1, 0, 1)) * reach;

    // Stored in local terms because rise blends it with the local assembled pose.
    shard.start = {object().pose().toLocal(start), tumble};
    shard.assembled.scale = Vec3(_ShardScale);
    // A dwindle that ran to its end has switched the shard off.
    shard.body->object().setActive(true);
    burst(_SpawnExplosionEffectPrefab, start);
}

Routine EarthShield::spin() {
    const auto turn = [this](Object& ring, float speed) {
        // Normalizing keeps rounding errors from building up over many frames. At 90 degrees a
        // second, a frame of 0.02 seconds turns the ring by 1.8 degrees.
        ring.setLocalRotation(
            glm::normalize(ring.localPose().rotation * rotationOf(Vec3(0, speed * clock().delta, 0))));
    };
    // Has no end of its own; it runs until stopRoutines is called by the next Play or Stop.
    while (true) {
        turn(*_RotationObjectInner, _RotationSpeedInner);
        turn(*_RotationObjectOuter, _RotationSpeedOuter);
        co_await nextFrame();
    }
}

Routine EarthShield::rise() {
    // Takes 1 / _AnimSpeed seconds, so the speed must be above 0 for the loop to end.
    for (float progress = 0; progress < 1; progress += clock().delta * _AnimSpeed) {
        const float share = clamp01(_AnimCurve.at(progress));
        for (const auto& [body, from, to] : shards_) {
            body->object().setLocalPose(
                {lerp(from.position, to.position, share), blend(from.rotation, to.rotation, share), to.scale});
        }
        co_await nextFrame();
    }
    // The loop can end short of the goal: steps of 0.4 draw 0, 0.4 and 0.8, then leave at 1.2.
    // This puts each shard exactly in place.
    for (const Shard& shard : shards_) shard.body->object().setLocalPose(shard.assembled);
}

Routine EarthShield::dwindle() {
    for (float progress = 0; progress < 1; progress += clock().delta * _AnimSpeed) {
        for (const Shard& shard : shards_) shard.body->object().setLocalScale(Vec3(_ShardScale * (1 - progress)));
        co_await nextFrame();
    }
    for (const Shard& shard : shards_) shard.body->object().setActive(false);
}

}  // namespace kb::Drumlo::Vantiq
