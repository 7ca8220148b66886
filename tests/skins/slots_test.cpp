/*
 * Runs the skin editor and the world scene in an engine whose store lives in a temporary folder,
 * and checks what visits, saves and damaged entries leave behind. The tests seed or read the
 * shared Store, open scenes by name and reach the widgets through the scene tree. Each test has
 * its own folder and engine, so slots never carry over from one to the next.
 */
#include "skins/slots.h"

#include <gmock/gmock.h>

#include "app/game.h"
#include "platform/graphics/renderer.h"
#include "platform/storage/base64.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "skins/loading.h"
#include "skins/saving.h"
#include "support/asset_folder.h"
#include "support/sandbox.h"

namespace kb {
namespace {

using testing::Key;

struct Slots : testing::Test {
    // The order of these three members matters: the folder's path comes from scratch, and the
    // engine, declared last, is destroyed before the folder is removed.
    AssetFolder scratch{{}};
    const std::string folder = scratch.options().assetFolder + "/data";
    Sandbox game{gameComponents(), {.dataFolder = folder}};

    void open(const std::string& scene) {
        game.loadScene(scene);
        game.frames(1);
    }
    SaveManger& saver() { return *game.scene().find("saver")->get<SaveManger>(); }
    Texture& skin() { return *saver().parts[0]->sprite.texture; }
};

TEST_F(Slots, EveryVisitOpensOneAndQuittingFillsTheLast) {
    // From 8, two visits bring the count to 10. The exact list of keys below therefore also proves
    // that the first visit left no entries for 9.
    game.shared<Store>().set("Rindex", 8);
    open("SkinEditor");
    open("SkinEditor");
    // The texel is fully transparent yet has a colour, so the comparison at the end also covers
    // colour under zero alpha.
    skin().set(1, 2, {10, 20, 30, 0});
    saver().setint(4);
    saver()._tog->setOn(true);
    game.quit();
    game.frames(1);

    // A second store on the same folder shows what reached the disk, not what the running game
    // holds in memory.
    const Store disk(folder, game.log);
    EXPECT_THAT(disk.entries(), testing::UnorderedElementsAre(Key("Rindex"), Key("10rag"), Key("10human"),
                                                              Key("10immortal"), Key("10indexpowr")));
    EXPECT_EQ(disk.getInt("Rindex"), 10);
    EXPECT_EQ(disk.getInt("10immortal"), 1);
    EXPECT_EQ(disk.getInt("10indexpowr"), 4);
    const TexturePtr saved = Texture::decodePng(decodeBase64(disk.getString("10rag")).value());
    EXPECT_TRUE(saved->read(saved->region()) == skin().read(skin().region()));
}

TEST_F(Slots, AFailedSaveKeepsTheEditorOpenAndCanBeRepeated) {
    // A plain file occupies the path of the data folder, so nothing can be stored beneath it until
    // the file is removed.
    ASSERT_TRUE(writeFile(folder, "a file where the folder should be"));
    open("SkinEditor");
    const Ref<SaveManger> editor = &saver();
    editor->save();
    game.frames(2);
    ASSERT_TRUE(editor);
    EXPECT_GT(game.scene().find("save_note")->get<Text>()->color.a, 0.5F);

    std::filesystem::remove(folder);
    editor->save();
    game.frames(1);
    EXPECT_EQ(game.sceneIndex(), 3);
}

TEST_F(Slots, ADamagedCountNeitherHangsTheMenuNorOverflows) {
    Store& store = game.shared<Store>();
    // One more than INT32_MAX would overflow, and a negative count names no slot. The loop reuses
    // one engine, so the second value overwrites what the first pass left.
    for (const int damaged : {INT32_MAX, -5}) {
        store.set("Rindex", damaged);
        open("WorldScene");
        open("SkinEditor");
        EXPECT_THAT(store.getInt("Rindex"), testing::AllOf(testing::Gt(0), testing::Lt(2000)));
    }
}

TEST_F(Slots, OnlyAPictureOfTheSkinsSizeIsWorn) {
    Store& store = game.shared<Store>();
    // Slot 1 has no picture at all, 2 fails as Base64, 3 decodes to bytes that are no picture, and
    // 4 is a picture of another size. Only 5 fits.
    store.set("Rindex", 5);
    store.set("2rag", "not Base64");
    store.set("3rag", encodeBase64("not a picture"));
    storePicture(store, "4rag", *Texture::create(512, 512));
    storePicture(store, "5rag", *Texture::create(400, 512));
    open("WorldScene");

    std::vector<bool> dressed;
    // Children of the panel without a "face" are not slots and are passed over.
    for (const auto& entry : game.scene().find("drawer")->get<getsavergdol>()->panal->children()) {
        if (const auto face = entry->child("face")) dressed.push_back(face->get<RawImage>()->texture != nullptr);
    }
    EXPECT_THAT(dressed, testing::ElementsAre(false, false, false, false, true));
}

}  // namespace
}  // namespace kb
