/*
 * Checks rays, sweeps and overlaps against a fixed row of shapes above a field of tiles, and the
 * edges of a tile map against its cells. The Query fixture is a Lab itself, so its tests call
 * physics(), build() and steps() directly. Most of them run no step: the box hangs at (0, 5)
 * despite its body, and changes have to be seen by the next query. Casts of many lines, with or
 * without remembered surroundings, are compared with plain casts rather than with written numbers.
 */
#include "lab.h"

namespace kb {
namespace {

// Takes both kinds of result: a hit has object() itself, while a reference to a collider has to be
// followed first. The order is kept, since the tests compare it.
template <class List>
std::vector<std::string> names(const List& list) {
    std::vector<std::string> found;
    for (const auto& item : list) {
        if constexpr (requires { item.object(); }) {
            found.push_back(item.object().name);
        } else {
            found.push_back(item->object().name);
        }
    }
    return found;
}

/// Along the x axis: a box at 0, a cup that is open to the top at 4, a trigger at 8, and one hidden from rays at 10.
struct Query : testing::Test, Lab {
    // The row hangs at height 5. The cup therefore spans x from 3 to 5 and y from 4 to 6, with a
    // hollow one unit wide between 3.5 and 4.5 whose floor is at 4.5.
    Ref<Object> row = build(R"(
position: [0, 5]
children:
  area: {position: [8, 0], CircleCollider: {trigger: true}}
  hidden: {position: [10, 0], layer: ignore_rays, BoxCollider: {}}
  box: {Body: {}, BoxCollider: {}}
  cup:
    position: [4, 0]
    PolygonCollider: {points: [[-1, 1], [-0.5, 1], [-0.5, -0.5], [0.5, -0.5], [0.5, 1], [1, 1], [1, -1], [-1, -1]]}
)");
    Ref<TileMap> map = tiles();
};

TEST_F(Query, RaysAreSortedListAColliderOnceAndHitWhatTheyStartIn) {
    const auto hits = physics().lineCastAll({0, 5}, {20, 5});
    // The line crosses both walls of the cup, which is still listed once, and passes the hidden
    // box without a hit.
    ASSERT_THAT(names(hits), ElementsAre("box", "cup", "area"));
    EXPECT_EQ(hits[0].fraction, 0);
    EXPECT_TRUE(near(hits[1].point, {3, 5}));
    EXPECT_TRUE(near(hits[1].normal, {-1, 0}));

    EXPECT_TRUE(near(physics().rayCast({4, 9}, {0, -3})->point, {4, 4.5F}));
    EXPECT_TRUE(near(physics().rayCast({-8, 9}, {0, -1})->point, {-8, 0}));
    // A ray that starts within the tiles hits them at once, although no edge is near.
    EXPECT_EQ(physics().rayCast({0, -5}, {1, 0}, 1)->fraction, 0);
    // From the surface outwards there is nothing to hit, and a ray without a direction, as in the
    // next line, hits nothing either.
    EXPECT_FALSE(physics().rayCast({-8, 0}, {0, 1}));
    EXPECT_FALSE(physics().rayCast({0, 5}, {0, 0}));

    // The circle is 1.2 wide and the opening 1, so it stops on the rim at 6 instead of entering.
    // The one below passes 0.4 beside the cup and ends 0.4 above the tiles.
    const auto swept = physics().circleCast({4, 9}, 0.6F, {4, 0});
    EXPECT_NEAR(swept->point.y, 6, 0.01);
    EXPECT_FALSE(physics().circleCast({2, 9}, 0.6F, {2, 1}));
}

TEST_F(Query, LinesCastTogetherHitWhatEachHitsAlone) {
    // Down through the cup and into the tiles, from inside the box, across the row, askew, and one too short.
    const std::vector<Line> lines{
        {{4, 9}, {4, -3}}, {{0.2F, 5}, {0.2F, -1}}, {{-2, 5}, {12, 5}}, {{-1, 7}, {9, 3}}, {{8, 5}, {8, 5}}};
    std::vector<std::vector<std::string>> alone;
    std::vector<std::vector<float>> fractions;
    // The answers for single lines are the measure for the casts below.
    for (const Line& line : lines) {
        alone.push_back(names(physics().lineCastAll(line.from, line.to)));
        fractions.emplace_back();
        for (const RayHit& hit : physics().lineCastAll(line.from, line.to)) fractions.back().push_back(hit.fraction);
    }
    ASSERT_THAT(alone[0], ElementsAre("cup", "tiles"));

    // The whole list and a part of it have to give the same answers, line by line and in the order
    // of the lines.
    for (const std::size_t count : {lines.size(), std::size_t{2}}) {
        const auto together = physics().lineCastAll(std::span(lines).first(count));
        ASSERT_EQ(together.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(names(together[i]), alone[i]) << "line " << i;
            for (std::size_t hit = 0; hit < together[i].size(); ++hit)
                EXPECT_EQ(together[i][hit].fraction, fractions[i][hit]) << "line " << i;
        }
        // The farthest hit must equal the last of the sorted list, and there is none where that
        // list is empty.
        const auto farthest = physics().lineCastFarthest(std::span(lines).first(count));
        ASSERT_EQ(farthest.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(farthest[i].has_value(), !alone[i].empty()) << "line " << i;
            if (!farthest[i]) continue;
            EXPECT_EQ(farthest[i]->object().name, alone[i].back()) << "line " << i;
            EXPECT_EQ(farthest[i]->fraction, fractions[i].back()) << "line " << i;
        }
    }
}

TEST_F(Query, LinesCastAroundOneSpotSeeWhatComesGoesAndMoves) {
    // Under the feet of one who stands on the cup.
    const std::vector<Line> lines{{{4.4F, 9}, {4.4F, -1}}, {{4.6F, 9}, {4.6F, -1}}};
    // Gives the names and fractions for each line. Without surroundings it is a plain cast.
    const auto cast = [&](Surroundings* around) {
        std::vector<std::vector<std::pair<std::string, float>>> lists;
        for (const auto& hits : physics().lineCastAll(lines, LayerMask::usual(), around)) {
            lists.emplace_back();
            for (const RayHit& hit : hits) lists.back().emplace_back(hit.object().name, hit.fraction);
        }
        return lists;
    };
    // Kept for the whole test, so what it remembers from one cast has to be brought up to date for
    // the next.
    Surroundings around;
    const auto same = [&](const char* after) {
        // The remembered cast goes first, and the plain one then shows what it should have found.
        // The string names the change that came before.
        const auto remembered = cast(&around);
        EXPECT_EQ(remembered, cast(nullptr)) << after;
        return remembered;
    };

    // The cup and the tiles. The counts below make sure that a change really reached the lines,
    // since two equal casts could both have missed it.
    EXPECT_THAT(same("the first cast")[0], SizeIs(2));
    same("nothing changed");
    const Ref<Body> box = row->child("box")->get<Body>();
    box->object().setPosition({4.5F, 6});
    EXPECT_THAT(same("the box was moved in")[0], SizeIs(3));
    const Ref<Object> lid = build("{name: lid, position: [4.5, 7.5], BoxCollider: {size: [3, 0.2]}}");
    EXPECT_THAT(same("a lid was made")[0], SizeIs(4));
    lid->setActive(false);
    EXPECT_THAT(same("the lid was taken away")[0], SizeIs(3));
    // Compared after each step, because the box moves a little at a time and then comes to rest in
    // the way of the lines.
    for (int step = 0; step < 60; ++step) {
        steps(1);
        same("the box fell");
    }
    box->object().setPosition({4.5F, 20});
    // The box is now above 9, where the lines start.
    EXPECT_THAT(same("the box was moved away")[0], SizeIs(2));
}

TEST_F(Query, OverlapsAreExactAndSeeTheInsideOfTiles) {
    // The circle reaches x from 1 to 12 and so misses the box, which ends at 0.5. The hidden one
    // lies inside it but is left out by its layer.
    EXPECT_THAT(names(physics().overlapCircleAll({6.5F, 5}, 5.5F)), ElementsAre("area", "cup", "tiles"));
    EXPECT_EQ(physics().overlapCircle({1, 5}, 9)->object().name, "box");
    // This point lies in the hollow of the cup, within its bounds but not in its shape. The area
    // two lines below fits into the same hollow.
    EXPECT_FALSE(physics().overlapPoint({4, 5}));
    // Far below the surface, where no edge passes through the area.
    EXPECT_THAT(names(physics().overlapArea({{1, -6}, {2, -5}})), ElementsAre("tiles"));
    EXPECT_THAT(physics().overlapArea({{3.6F, 4.6F}, {4.4F, 9}}), IsEmpty());
    EXPECT_TRUE(near(map->get<Collider>()->closestPoint({3, 30}), {3, 0}));
    EXPECT_TRUE(near(row->child("area")->get<Collider>()->closestPoint({8, 9}), {8, 5.5F}));
}

TEST_F(Query, SeesChangesMadeInTheSameFrame) {
    // Asks once before the changes, so that the queries after them cannot get by on what was set
    // up for the old scene.
    ASSERT_TRUE(physics().overlapPoint({0, 5}));
    // Mirrored and doubled, the trigger moves from 8 to -16, where the box is then put, and the
    // cup from 4 to -8.
    row->setScaleX(-2);
    row->child("box")->setPosition({-16, 5});
    map->setTile({-1, -1}, 0);
    row->child("cup")->get<PolygonCollider>()->setPaths({{{0, 0}, {1, 0}, {0, 1}}});

    EXPECT_FALSE(physics().overlapPoint({0, 5}));
    EXPECT_THAT(names(row->child("box")->get<Collider>()->overlaps()), ElementsAre("area"));
    // The corner of the new path at (1, 0) ends up at -8 - 2 * 1 = -10.
    EXPECT_TRUE(near(row->child("cup")->get<Collider>()->bounds().min, {-10, 5}, 0.001F));
    // The ray starts in the cell that was just dug out and meets the wall of the next one at x =
    // 0.
    EXPECT_TRUE(near(physics().rayCast({-0.25F, -0.25F}, {1, 0})->point, {0, -0.25F}));
}

/// Every face between a filled and an empty cell stops a ray from the open side, and no face between two empty cells
/// does: across the seams of chunks, on both sides of the origin, and after part of the map is dug out.
TEST(TileEdges, LieOnEveryOpenFaceAndNowhereElse) {
    Lab lab;
    const auto map = lab.build("{TileMapCollider: {}, TileMap: {kinds: [{symbol: x}]}}")->get<TileMap>();
    constexpr int reach = 20;  // Cells, more than a chunk each way.
    // A fixed seed gives the same map in each run, so a failure can be repeated.
    Random random(5);
    for (int y = -reach; y < reach; ++y)
        for (int x = -reach; x < reach; ++x)
            if (random.whole(0, 2) == 0) map->setTile({x, y}, 1);

    // An assertion that fails ends this function but not the test, so the second check runs even
    // then.
    const auto check = [&] {
        const float size = map->cellSize;
        // Goes one cell beyond the filled range, so that empty cells around the outside are tried
        // as well.
        for (int y = -reach - 1; y <= reach; ++y) {
            for (int x = -reach - 1; x <= reach; ++x) {
                for (const Int2& out : {Int2(0, 1), Int2(1, 0), Int2(-1, 0), Int2(0, -1)}) {
                    const Int2 cell(x, y);
                    // A face is tried from its open side, so a filled neighbour rules it out.
                    if (map->tile(cell + out) != 0) continue;
                    // The middle of the face: for the direction (1, 0) it lies at (1, 0.5) of a
                    // cell from the corner.
                    const Vec2 face = map->cornerOf(cell) + (Vec2(0.5F) + Vec2(out) * 0.5F) * size;
                    const Vec2 across = Vec2(out) * (0.2F * size);
                    // The line runs from 0.2 of a cell outside to 0.2 inside. It is too short to
                    // reach another face, so a hit must come from this one.
                    const auto hit = lab.physics().lineCast(face + across, face - across);
                    if (map->tile(cell) == 0) {
                        ASSERT_FALSE(hit) << x << ", " << y;
                    } else {
                        ASSERT_TRUE(hit) << x << ", " << y;
                        ASSERT_TRUE(near(hit->point, face, 1e-3F)) << x << ", " << y;
                        ASSERT_TRUE(near(hit->normal, Vec2(out), 1e-3F)) << x << ", " << y;
                    }
                }
            }
        }
    };
    check();
    // Clears 12 columns and 13 rows around the origin. Cells at the rim of the hole get new open
    // faces, and the faces inside it have to vanish.
    for (int y = -6; y < 7; ++y)
        for (int x = -9; x < 3; ++x) map->setTile({x, y}, 0);
    check();
}

}  // namespace
}  // namespace kb
