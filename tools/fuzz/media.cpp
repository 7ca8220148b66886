// Trials of pictures and sounds.

#include <iostream>

#include "mutations.h"
#include "platform/content/content.h"
#include "platform/core/files.h"
#include "platform/graphics/picture_formats.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "stage.h"
#include "subjects.h"

namespace kb {
namespace {

using Spoil = std::string (*)(std::string, Random&);

// `spoilt` is the stem of the file that svgTrial and pngTrial save under art, which is how this
// tree comes to use it.
constexpr const char* pictureUser = "{Camera: , SpriteRenderer: {sprite: spoilt}}";

/// Spoils one of the game's files with that ending, saves it as `target`, and builds a tree that uses it.
Trial fileTrial(const std::string& folder, const char* ending, Spoil spoil, const char* target, const char* user) {
    const std::string assets = folder + "/assets";
    // Must be written before makeGame, because the engine is given this folder as its assets.
    overwrite(assets + "/settings.yaml", "{scenes: [], layers: [default, ignore_rays]}");
    const auto game = makeGame(folder, assets);
    // The copied `game` pointer keeps one engine alive for all calls. `target` and `user` are
    // copied as bare pointers, so they must outlive the trial, as literals do.
    return [=, files = listFiles(defaultAssetFolder(), ending)](Random& random) {
        const std::string& path = random.pick(files);
        // std::endl flushes, so the name is out even if the spoilt file brings the process down.
        std::cout << path << std::endl;
        overwrite(assets + target, spoil(readFile(path).value(), random));
        const Ref<Object> object = game->scene().spawnUnder(game->content().parse(user), {});
        // The sound's tree has no SpriteRenderer, so this step applies to pictures.
        if (const auto renderer = object->get<SpriteRenderer>()) renderer->sprite.outlines();
        play(*game, 3);
        drawOnceIn(20, *game, random);
    };
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it must be a `Spoil`.
std::string spoilAsPng(std::string svg, Random& random) {
    // The sources are SVG files, so the picture is rasterised and encoded as a PNG first, and
    // spoilt after that.
    return spoilPng(Texture(std::make_shared<Bitmap>(rasteriseSvg(svg).value())).encodePng(), random);
}

}  // namespace

Trial svgTrial(const std::string& folder) {
    return fileTrial(folder, ".svg", spoilText, "/art/spoilt.svg", pictureUser);
}

Trial pngTrial(const std::string& folder) {
    return fileTrial(folder, ".svg", spoilAsPng, "/art/spoilt.png", pictureUser);
}

Trial soundTrial(const std::string& folder) {
    return fileTrial(folder, ".wav", spoilBytes, "/sounds/spoilt.wav",
                     "AudioSource: {clip: spoilt, playOnEnable: true, everywhere: true}");
}

}  // namespace kb
