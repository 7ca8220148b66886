#pragma once

#include "platform/core/curve.h"
#include "platform/graphics/renderer.h"

namespace kb {

struct Particle {
    Vec3 position, velocity;  ///< In the world, or in the system's local space.
    float life;               ///< Seconds left; it ends at 0.
    float startLife;
    Vec2 size;
    float angle, spin;
    Color color;
    int picture;
};

/// Emits and draws particles. A `Vec2` called a range is the least and the most of a random draw; content may give one
/// number for both. Sizes and speeds grow with the object's scale, and directions turn and mirror with it.
class ParticleSystem final : public Renderer {
public:
    enum class Shape { Point, Circle, Ring, Box };
    enum class Ending { Nothing, Destroy };

    std::vector<Sprite> sprites;  ///< Each particle takes one at random.
    bool playOnEnable = true;
    bool loop = false;
    float delay = 0, duration = 0;  ///< Seconds before and of emission.
    int burst = 0;                  ///< Particles at the start of each `duration`.
    float rate = 0;                 ///< Particles a second.
    int maxParticles = 200;
    Ending ending = Ending::Nothing;  ///< `destroy` removes the object once emission and all particles are over.

    Shape shape = Shape::Point;
    Vec2 area{0};           ///< Width and height of the shape.
    float depth = 0;        ///< Particles start anywhere from the object to this far along its forward axis (+z).
    Vec3 heading{1, 0, 0};  ///< Local direction of flight; zero for outward from the centre.
    float spread = 360;     ///< Degrees of the whole fan round the heading, as the camera sees it.
    bool local = false;     ///< Particles move with the object.

    Vec2 lifetime{1}, speed{0}, size{0.3F}, angle{0}, spin{0};  ///< Ranges: seconds, units a second, units, degrees.
    Vec2 aspect{1};                                             ///< Multiplies the size, across and along y.
    std::vector<Color> colors;                                  ///< Each particle takes one at random.
    float gravity = 0;                                          ///< Units a second squared, downward.
    float drag = 0;                                             ///< Share of the speed lost in a second.
    float swirl = 0;                                            ///< Degrees a second round the object.
    Vec3 drift{0};                                              ///< Added to every particle's velocity.
    float stretch = 0;  ///< When above 0, particles point their x along their flight, longer by this times their speed.
    Curve sizeOverLife, alphaOverLife;
    Gradient colorOverLife;

    std::vector<Particle> particles;  ///< The live ones, free to be changed.

    static void describe(Type<ParticleSystem>& type);

    // These two also reach the systems under its object. Live particles outlast a stop.
    void play();
    void stopEmitting();
    void emit(int count);
    void emitAt(Vec3 world);
    bool emitting() const;
    /// Emitting, or some particles still live.
    bool playing() const;

private:
    void onAttach() override;
    void onDetach() override;
    void draw(const View& view) const override;
    bool animated() const override { return true; }
    void advance(float seconds) override;

    void restart();
    void move(float seconds, const Pose& pose);
    void emitDue(float seconds, const Pose& pose);
    /// Adds a particle as if the object stood at that pose. Returns false when there is no room.
    bool add(const Pose& pose);
    Vec2 startingPoint(Random& chance) const;
    void destroyWhenAllAreOver();
    int liveCount() const { return static_cast<int>(particles.size()); }

    bool emitting_ = false, begun_ = false, burstDue_ = false;
    float elapsed_ = 0;  ///< Seconds since `play`, less the whole loops.
    float owed_ = 0;     ///< The fraction of a particle that `rate` has built up.
    std::optional<Vec3> lastPosition_;
};

constexpr auto enumNames(ParticleSystem::Shape) {
    return "point circle ring box";
}
constexpr auto enumNames(ParticleSystem::Ending) {
    return "nothing destroy";
}

}  // namespace kb
