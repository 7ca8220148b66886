/*
 * Ties the effect component types to the names under which the registry knows them, each spelled
 * exactly like its class. Shield and VfxReference are abstract and have no entry of their own; the
 * concrete classes derived from them do.
 */
#include "effects/components.h"

#include "effects/area_effects.h"
#include "effects/caster.h"
#include "effects/particle_helpers.h"
#include "effects/shields.h"
#include "effects/striking_spells.h"
#include "platform/scene/registry.h"

namespace kb {

void addEffectComponents(Registry& registry) {
    using namespace Drumlo::Vantiq;
    // The names carry no namespace, although many of these types live in Drumlo::Vantiq. Two
    // classes of the same name in different namespaces would therefore ask for the same entry.
    registry.add<ParticleSystemVfx>("ParticleSystemVfx").add<PlayableVfx>("PlayableVfx");
    registry.add<BaseVfx>("BaseVfx").add<LocationVfx>("LocationVfx").add<WindAoeVfx>("WindAoeVfx");
    registry.add<BeamVfx>("BeamVfx").add<ProjectileVfx>("ProjectileVfx");
    registry.add<ParticleSystemShield>("ParticleSystemShield");
    registry.add<WaterShield>("WaterShield").add<EarthShield>("EarthShield");

    registry.add<VFXTester>("VFXTester").add<Character>("Character").add<BindingPoints>("BindingPoints");
    registry.add<LaserPhysics2D>("LaserPhysics2D").add<testnewvfx>("testnewvfx");

    registry.add<ParticleSystemScaleLifetime>("ParticleSystemScaleLifetime");
    registry.add<ParticleSystemStartStopLifetime>("ParticleSystemStartStopLifetime");
    registry.add<TrailScaleWithHierarchy>("TrailScaleWithHierarchy");
    registry.add<LineParticles>("LineParticles").add<ParticleBeamBetweenPoints>("ParticleBeamBetweenPoints");
    registry.add<DarkStrikeTrailEffect>("DarkStrikeTrailEffect");

    registry.add<Tornado2D>("Tornado2D").add<ToggleObject>("ToggleObject");
    registry.add<SpiralMovement>("SpiralMovement").add<strgpower>("strgpower");

    // These are names alone: unlike the entries above, they are given no component type.
    registry.addInert({"instHit", "cartonpower", "panshPOWER", "BoultManger", "LIGHTningEXPLotion", "torhamer"});
    registry.addInert({"elxtropoaw", "addweapens", "destEXP", "superheal", "boommangment", "LAGHMBOM"});
    registry.addInert({"powereeffect", "getdest", "bomesmanger", "gunsboulit", "supermagic"});
}

}  // namespace kb
