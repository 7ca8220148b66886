/*
 * Splits a ring of corners into convex rings by cutting off ears as triangles and gluing these
 * together again where the result stays convex. The cutting needs an anticlockwise ring, which
 * tidy provides, so that comes before convexPieces. Corners are copied unchanged, so shared edges
 * can be found by exact comparison.
 */
#include "platform/physics/solver/convex_pieces.h"

namespace kb {
namespace {

constexpr float shortestEdge = 0.005F;
constexpr float slightestBend = 1e-3F;  // The sine of the angle.

float turn(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - b);
}

// Corners equal to a, b or c are skipped by value, so a point the ring passes twice does not block
// its own ear.
bool isEar(const Ring& ring, Vec2 a, Vec2 b, Vec2 c) {
    return turn(a, b, c) > 0 && std::none_of(ring.begin(), ring.end(), [&](Vec2 p) {
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
           });
}

std::vector<Ring> triangles(Ring ring) {
    std::vector<Ring> found;
    std::size_t at = 0, misses = 0;
    while (ring.size() >= 3) {
        const std::size_t count = ring.size();
        at %= count;
        const Vec2 a = ring[(at + count - 1) % count], b = ring[at], c = ring[(at + 1) % count];
        const bool ear = isEar(ring, a, b, c);
        if (ear) found.push_back({a, b, c});
        // Misses are counted in a row: with 4 corners left, the fifth drops a corner without a
        // triangle, so the loop ends.
        if (ear || ++misses > count) {  // Only a tangled ring has no ear; it loses a corner instead.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
        ++at;
    }
    return found;
}

/// Takes the other piece in, if the two share an edge and are convex together.
bool absorb(Ring& piece, const Ring& other) {
    const std::size_t n = piece.size(), m = other.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            // Both rings run anticlockwise, so a common edge runs opposite ways in them. Each ring
            // then gives all but one of its corners: two triangles make 3 + 3 - 2 = 4.
            if (piece[i] != other[(j + 1) % m] || piece[(i + 1) % n] != other[j]) continue;
            Ring joined;
            for (std::size_t k = 1; k < n; ++k) joined.push_back(piece[(i + k) % n]);
            for (std::size_t k = 1; k < m; ++k) joined.push_back(other[(j + k) % m]);
            if (!isConvex(joined)) return false;
            piece = std::move(joined);
            return true;
        }
    }
    return false;
}

}  // namespace

float signedArea(std::span<const Vec2> ring) {
    float twice = 0;
    for (std::size_t i = 2; i < ring.size(); ++i) twice += cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return twice / 2;
}

void tidy(Ring& ring) {
    for (std::size_t at = 0, kept = 0; ring.size() >= 3 && kept < ring.size();) {
        const std::size_t count = ring.size();
        at %= count;
        const Vec2 in = ring[at] - ring[(at + count - 1) % count], out = ring[(at + 1) % count] - ring[at];
        // The outgoing edge needs no length test, being the next corner's incoming one. A removal
        // gives the neighbours new edges, so kept starts over.
        if (length(in) < shortestEdge || std::abs(cross(in, out)) <= slightestBend * length(in) * length(out)) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
            kept = 0;
        } else {
            ++at;
            ++kept;
        }
    }
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
}

bool isConvex(std::span<const Vec2> ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 start = ring[i], edge = ring[(i + 1) % ring.size()] - start;
        // Testing each corner against each edge, not just successive turns, also refuses a star
        // that winds round twice.
        for (Vec2 corner : ring)
            if (cross(edge, corner - start) < -1e-6F) return false;
    }
    return true;
}

std::vector<Ring> convexPieces(const Ring& ring, std::size_t mostCorners) {
    std::vector<Ring> pieces;
    for (Ring& piece : triangles(ring)) {
        std::erase_if(pieces, [&](const Ring& earlier) {
            // The piece grows as it absorbs, so its current size counts: with at most 8 corners, 5
            // and 5 may join, 5 and 6 may not.
            return piece.size() + earlier.size() - 2 <= mostCorners && absorb(piece, earlier);
        });
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace kb
