/*
 * Loads the game's templates, scenes and SVG pictures, so that broken content fails here, in most
 * checks with its name or path.
 */
#include "app/game.h"
#include "platform/core/files.h"
#include "platform/graphics/picture_formats.h"
#include "support/sandbox.h"

namespace kb {
namespace {

TEST(GameContent, EveryTemplateAndSceneLoads) {
    Sandbox game(gameComponents(), {.dataFolder = testing::TempDir() + "knockabout-content-test"});
    game.log.recording = true;

    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(game.content().templateNames().empty());
    for (const std::string& name : game.content().templateNames()) EXPECT_NO_THROW(game.content().get(name)) << name;

    for (const std::string& name : game.content().sceneNames()) {
        ASSERT_TRUE(game.loadScene(name));
        // A few frames also run the components' start and frame code, which loading alone may not
        // reach.
        ASSERT_NO_THROW(game.frames(3)) << name;
        EXPECT_GT(game.scene().objectCount(), 0) << name;
    }
    // Read once at the end, so an error logged by any template, scene or frame above fails the
    // test, even if nothing was thrown.
    for (const Log::Line& line : game.log.take()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
}

TEST(GameContent, EveryPictureCanBeRead) {
    for (const std::string& path : listFiles(defaultAssetFolder() + "/art", ".svg"))
        EXPECT_TRUE(rasteriseSvg(readFile(path).value())) << path;
}

}  // namespace
}  // namespace kb
