#pragma once

#include <vector>

#include "platform/physics/solver/numbers.h"

namespace kb {

/// Steps a Box2D world and catches the bodies that run away. Joints that cannot be satisfied make the solver diverge
/// in the middle of a step, and the search for fast impacts that follows would abort on the result.
class Stepper {
public:
    /// Returns the bodies on which the solver diverged. They are at rest where they were before the step.
    const std::vector<b2Body*>& step(b2World& world, float seconds);

    /// Processor time spent so far inside Box2D, its calls to the contact filter and listener included.
    double solverSeconds() const { return solverSeconds_; }

private:
    struct Start {
        b2Body* body;
        b2Vec2 position;
        float angle;

        /// Where the body was as the step began. Only the bodies that have been solved in it have moved since.
        static Start of(b2Body& body);
        void restore() const;
    };

    template <class Work>
    void timed(Work&& work);
    bool setAsideSlowPairs(b2World& world);

    std::vector<b2Body*> diverged_;
    std::vector<b2Contact*> asides_;  ///< Switched off while fast impacts are solved.
    double solverSeconds_ = 0;
};

}  // namespace kb
