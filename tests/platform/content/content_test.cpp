/*
 * Builds small asset folders out of YAML text, loads templates from them by name, and checks
 * either the objects that come out or the ContentError thrown. Each sandbox takes its options from
 * an AssetFolder, so the folder is made first and stays in scope for the whole test. The fields of
 * Probe show what the loader made of parameters, paths and references.
 */
#include <gmock/gmock.h>

#include "platform/graphics/renderer.h"
#include "support/asset_folder.h"
#include "support/probe.h"

namespace kb {
namespace {

TEST(Content, TreesExtendEmbedAndOverride) {
    // `shade` has a default under `params`, while `watts` and `switch` get their values from the
    // `with` of whoever extends the lamp. `left` keeps the default shade and `right` replaces it.
    const AssetFolder assets({
        {"fragments/lamp.yaml", R"yaml(
            params: {shade: "#ff000080"}
            Probe: {number: $watts, text: "${watts} W", color: $shade, target: socket}
            children:
              stand: {children: {bulb: {Probe: {target: /, friendly: $switch}}}}
              label:)yaml"},
        {"templates/room.yaml", R"yaml(
            layer: items
            Probe: {spawns: room, mask: {except: [items]}}
            children:
              left: {extends: lamp, with: {watts: 40, switch: /}}
              right:
                extends: lamp
                with: {watts: 60, switch: none, shade: [0, 1, 0]}
                Probe: {target: bulb}
                children: {./bulb: {position: [0, 2]}, label: remove}
              socket:)yaml"},
    });
    ProbeSandbox box(assets.options());
    const Ref<Object> room = box.scene().spawnUnder(box.content().get("room"), {});
    const Ref<Object> left = room->child("left"), right = room->child("right");

    EXPECT_EQ(left->get<Probe>()->text, "40 W");
    EXPECT_EQ(Texel::of(left->get<Probe>()->color), (Texel{255, 0, 0, 128}));
    EXPECT_EQ(right->get<Probe>()->color, (Color{0, 1, 0, 1}));
    // `socket` is not part of the lamp and is declared after `left`, so a path has to reach
    // outside its fragment and ahead of its own place.
    EXPECT_EQ(left->get<Probe>()->target, room->child("socket"));
    EXPECT_EQ(right->get<Probe>()->target, right->child("bulb"));
    // A path is read from where it was written. The `/` inside the fragment means the root of that
    // lamp, but the `/` that the room passes as `switch` means the room, though both end up on the
    // same bulb.
    EXPECT_EQ(left->child("bulb")->get<Probe>()->target, left);
    EXPECT_EQ(left->child("bulb")->get<Probe>()->friendly, room->get<Probe>());
    EXPECT_EQ(right->child("bulb")->position().y, 2);
    EXPECT_FALSE(right->child("label"));
    EXPECT_EQ(right->child("bulb")->layer(), room->layer());
    EXPECT_FALSE(room->get<Probe>()->mask.has(room->layer()));
    EXPECT_EQ(room->get<Probe>()->spawns->name, "room");
}

TEST(Content, AMistakeIsReportedWithItsFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> secondLines{
        {"Probe: {number: [}", ""},
        {"Prob:", "expected the name of a component, found \"Prob\""},
        {"Probe: {numbr: 1}", "Probe has no field \"numbr\"; expected one of: enabled number"},
        {"Probe: {number: many}", "expected a number for \"number\", found \"many\""},
        {"Probe: {color: red}", "expected a colour"},
        {"Probe: {target: nobody}", "expected an object at the path \"nobody\""},
        {"Probe: {friendly: .:Body}\nBody:", "expected the path to a Probe"},
        {"Probe: {spawns: nothing_known}", "expected the name of a template"},
        {"Probe: {event: .:Probe.jump}", "Probe has no method \"jump\""},
        {"Probe: {event: .:Probe.add(much)}", "expected a number"},
        {"Probe: {event: .:Probe.number(much)}", "expected a number"},
        {"TileMap: {patches: [{rows: [ab]}], kinds: [{symbol: a}]}", "no kind of tile has the symbol \"b\""},
        {"TileMap: {patches: [{tile: ., rect: [0, 0, 30000, 30000]}]}", "at most a million cells"},
        {"ParticleSystem: {burst: 2000000000}", "expected a number from 0 to 10000"},
        {"params: {a: " + std::string(30000, 'x') + ", b: [$a, $a], c: [$b, $b]}", "$b stands for too much"},
        {"Probe: {number: $size}", "expected a value for $size"},
        {"SpriteRenderer: {sprite: unpainted}", "expected the name of a file in assets/art"},
        {"layer: nowhere", "expected a layer"},
        {"position: [.inf, 0]", "expected finite numbers"},
        {"tag: twice", "is given twice"},
        {"children: {a: {extends: empty, with: {unused: 1}}}", "uses $unused"},
    };
    for (const auto& [text, problem] : secondLines) {
        // The empty fragment serves the last entry, which needs something to extend so that the
        // unused parameter is its mistake.
        const AssetFolder assets({{"templates/bad.yaml", "tag: first\n" + text}, {"fragments/empty.yaml", "{}"}});
        ProbeSandbox box(assets.options());
        const auto error = testing::AllOf(testing::HasSubstr("templates/bad.yaml:2: "), testing::HasSubstr(problem));
        EXPECT_THAT([&] { box.content().get("bad"); }, testing::ThrowsMessage<ContentError>(error)) << text;
    }
}

TEST(Content, ABrokenPictureIsReportedAtFirstUseWithTheLineThatNamesIt) {
    const AssetFolder assets(
        {{"templates/bad.yaml", "tag: first\nSpriteRenderer: {sprite: torn}"}, {"art/torn.png", "?"}});
    ProbeSandbox box(assets.options());
    // Loading the template succeeds although the picture is broken. The error waits until
    // `width()` needs the picture, and must still name the YAML line.
    const TexturePtr picture = box.content().get("bad")->get<SpriteRenderer>()->sprite.texture;
    EXPECT_THAT([&] { picture->width(); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("bad.yaml:2: .*art/torn.png")));
}

TEST(Content, ATreeThatEmbedsItselfIsAnError) {
    const AssetFolder assets(AssetFolder::Files{{"templates/loop.yaml", "children: {again: {extends: loop}}"}});
    ProbeSandbox box(assets.options());
    EXPECT_THROW(box.content().get("loop"), ContentError);
}

}  // namespace
}  // namespace kb
