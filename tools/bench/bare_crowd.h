#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

namespace kb {

/// Standing figures: what a crowd of aliens costs at the least. Each has the alien's fourteen parts as boxes of their
/// sizes and places, its thirteen hinges, limited, and its own negative collision group. A target joint holds the head
/// (8 Hz, at most 1000) and each foot (5 Hz, at most 200), and every part turns back to its upright pose at the
/// muscles' rate. The feet rest on the ground. Nothing sleeps. It settles on making.
class BareCrowd {
public:
    explicit BareCrowd(int count);

    void step();
    float lowestHead() const;
    int touching() const;

private:
    void addFigure(b2Vec2 origin, std::int16_t group, b2Body& anchorage);

    b2World world_;
    std::vector<b2Body*> bodies_;
};

}  // namespace kb
