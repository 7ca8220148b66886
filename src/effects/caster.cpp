/*
 * Casts spells: plays the caster's animation, waits, then spawns an effect and hands it a source,
 * a target, a duration and a radius. LaserPhysics2D::atack checks the aim with a 2D ray, marks the
 * hit and calls VFXTester::On, which starts the cast routine. That routine gets the animation and
 * the aim from Character, and the start and the ground from BindingPoints. testnewvfx needs only
 * two objects and a delay.
 */
#include "effects/caster.h"

#include "effects/striking_spells.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/physics3d/physics3d.h"
#include "platform/scene/type.h"

namespace kb::Drumlo::Vantiq {

void BindingPointData::describe(kb::Type<BindingPointData>& type) {
    type.field("Type", &BindingPointData::Type).field("Point", &BindingPointData::Point);
}

void BindingPoints::describe(Type<BindingPoints>& type) {
    type.field("_BindingPoints", &BindingPoints::_BindingPoints);
    type.method("GetBindingPoint", &BindingPoints::GetBindingPoint);
}

Ref<Object> BindingPoints::GetBindingPoint(BindingPointType type) const {
    // The first entry of a type wins over later duplicates. An entry with an empty Point counts as
    // missing, so the caller gets this object instead.
    const auto found = std::ranges::find(_BindingPoints, type, &BindingPointData::Type);
    return found != _BindingPoints.end() && found->Point ? found->Point : Ref<Object>(&object());
}

void Character::describe(Type<Character>& type) {
    type.field("_Anim", &Character::_Anim).field("_BindingPoints", &Character::_BindingPoints);
    type.field("_Target", &Character::_Target);
    type.method("PlayAnimation", &Character::PlayAnimation).method("GetTarget", &Character::GetTarget);
}

void Character::PlayAnimation(const std::string& clipId, const ClipPtr& clip) const {
    if (!_Anim || !_Anim->controller) return;
    _Anim->overrideClip(clipId, clip);
    _Anim->setTrigger("Play");
}

Vec3 Character::GetTarget() const {
    const Vec3 from = object().position3(), target = _Target->position3();
    return engine().physics3d().rayCast(from, target - from, 100).value_or(target);
}

void TestingData::describe(Type<TestingData>& type) {
    using T = TestingData;
    type.field("clip", &T::clip).field("VfxSpawnDelay", &T::VfxSpawnDelay).field("Source", &T::Source);
    type.field("_Duration", &T::_Duration).field("_Radius", &T::_Radius).field("VFX", &T::VFX);
}

void VFXTester::describe(Type<VFXTester>& type) {
    using T = VFXTester;
    type.field("_Data", &T::_Data).field("index", &T::index).field("_Character", &T::_Character);
    type.field("pera", &T::pera).field("forc", &T::forc).field("larg", &T::larg).method("On", &T::On);
}

void VFXTester::On() {
    log().info("on");
    // With three spells, indexes 0 to 2 cast, while -1 and 3 do nothing. The routine holds its own
    // copy of the spell, so edits to _Data during the delay do not reach it.
    if (index >= 0 && index < std::ssize(_Data)) run(cast(_Data[index]));
}

Routine VFXTester::cast(TestingData spell) {
    _Character->PlayAnimation("New Animation", spell.clip);
    co_await seconds(spell.VfxSpawnDelay);

    const BindingPoints& points = *_Character->_BindingPoints;
    // Built after the wait, so the places are those of that moment. The source is an object and is
    // followed if it moves; the target is a point and stays fixed.
    VfxData data(points.GetBindingPoint(spell.Source), _Character->GetTarget(), spell._Duration, spell._Radius);
    data.SetGround(points.GetBindingPoint(BindingPointType::Ground));

    const auto effect = spawnUnder(spell.VFX, nullptr);
    if (const auto striking = effect->get<StrikingVfx>()) {
        striking->perant = pera;
        striking->forc = forc;
    }
    if (const auto beam = effect->get<BeamVfx>()) beam->larg = larg;
    // Comes last, so that the fields set above are in place when the effect starts.
    effect->get<BaseVfx>()->Play(data);
}

}  // namespace kb::Drumlo::Vantiq

namespace kb {

void LaserPhysics2D::describe(Type<LaserPhysics2D>& type) {
    using T = LaserPhysics2D;
    type.field("maxDistance", &T::maxDistance).field("hitLayers", &T::hitLayers).field("p", &T::p);
    type.field("perant", &T::perant).field("endPointEffect", &T::endPointEffect).field("vfx", &T::vfx);
    type.field("laserActive", &T::laserActive).method("atack", &T::atack).method("SetLaserActive", &T::SetLaserActive);
}

void LaserPhysics2D::atack() {
    const auto hit = physics().rayCast(position(), p->position() - position(), maxDistance, hitLayers);
    if (!hit || !perant || hit->object().isWithin(perant)) return;
    // The mark moves before the cast because it may be the caster's target. The cast reads that
    // target after its delay, so another attack in the meantime shifts this aim too.
    endPointEffect->setPosition3({hit->point, 0});
    vfx->On();
}

void testnewvfx::describe(Type<testnewvfx>& type) {
    using T = testnewvfx;
    type.field("VFX", &T::VFX).field("p1", &T::p1).field("p2", &T::p2).field("VfxSpawnDelay", &T::VfxSpawnDelay);
    type.field("_Duration", &T::_Duration).field("_Radius", &T::_Radius).method("ON", &T::ON);
}

Routine testnewvfx::cast() {
    co_await seconds(VfxSpawnDelay);
    // Both ends are plain positions here, so later moves of p1 and p2 have no influence. The
    // ground is not set and stays at the origin.
    const Drumlo::Vantiq::VfxData data(p1->position3(), p2->position3(), _Duration, _Radius);
    spawnUnder(VFX, nullptr)->get<Drumlo::Vantiq::BaseVfx>()->Play(data);
}

}  // namespace kb
