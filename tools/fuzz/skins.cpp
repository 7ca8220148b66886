// Trials of saved characters.

#include <filesystem>
#include <iostream>

#include "controls/spawn/ragdoll_buttons.h"
#include "mutations.h"
#include "platform/content/content.h"
#include "platform/core/files.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/hooks.h"
#include "platform/storage/base64.h"
#include "platform/storage/store.h"
#include "platform/ui/ui.h"
#include "stage.h"
#include "subjects.h"

namespace kb {
namespace {

constexpr int slots = 4;
constexpr int oddNumbers[] = {-1, 0, 1, 9, 1000, 1'000'000, INT32_MAX, INT32_MIN};

// Nine in ten numbers become another number, and nine in ten texts another text. The rest change
// kind, so the reader meets a picture where it expects a number, or the reverse.
Store::Entry spoilEntry(const Store::Entry& entry, const std::string& png, Random& random) {
    const bool number = std::holds_alternative<int>(entry);
    if (random.whole(0, 10) < (number ? 9 : 1)) return random.pick(oddNumbers);
    switch (random.whole(0, 6)) {
        case 0: return spoilBytes(encodeBase64(png), random);
        // A sound picture, but of an unexpected size, from 1 to 599 pixels a side.
        case 1: return encodeBase64(Texture::create(random.whole(1, 600), random.whole(1, 600))->encodePng());
        // The likeliest case, four in six: both the Base64 and the checksums hold, so the damage
        // gets as far as the PNG decoder.
        default: return encodeBase64(spoilPng(png, random));
    }
}

void saveSpoiltCharacters(const std::string& folder, const std::string& png, Log& log, Random& random) {
    Store store(folder, log);
    const auto put = [&](const std::string& key, const Store::Entry& sound) {
        // About half of the entries stay sound, so that one bad entry does not hide what the
        // others would do.
        store.set(key, random.whole(0, 2) ? sound : spoilEntry(sound, png, random));
    };
    put("Rindex", slots);
    std::cout << store.getInt("Rindex") << " slots" << std::endl;
    for (int slot = 1; slot <= slots; ++slot) {
        // Keys are the slot number and a suffix, from "1rag" to "4rag", and must match what the
        // game looks up.
        put(std::to_string(slot) + "rag", encodeBase64(png));
        put(std::to_string(slot) + "immortal", random.whole(0, 2));
        put(std::to_string(slot) + "indexpowr", random.whole(0, 9));
    }
    // Has to happen before the trial reads store.db back to spoil it, and before the scene is
    // loaded.
    store.save();
}

}  // namespace

Trial skinTrial(const std::string& folder) {
    const auto game = makeGame(folder);
    for (const std::string& name : game->content().sceneNames()) game->content().requestScene(name);
    // One sound picture, encoded once, is the starting point for the characters of all trials.
    const std::string png = game->content()
                                .parse("SpriteRenderer: {sprite: ragdoll/pirate}")
                                ->get<SpriteRenderer>()
                                ->sprite.texture->encodePng();

    return [=](Random& random) {
        const std::string &data = game->options.dataFolder, file = data + "/store.db";
        // Clears what an earlier trial left, so that the store holds this trial's entries alone.
        std::filesystem::remove_all(data);
        saveSpoiltCharacters(data, png, game->log, random);
        // One time in three the file itself is damaged too, on top of its entries.
        if (random.whole(0, 3) == 0) overwrite(file, spoilBytes(readFile(file).value(), random));

        game->loadScene("WorldScene");
        play(*game, 1);
        // The page is opened before its entries are collected and used.
        game->scene().find("drawer")->child("saved_page")->setActive(true);
        auto entries = game->scene().all<DRAGSAVE>();
        // The minimum lets this shrink the list but not grow it, so no empty references are added.
        entries.resize(std::min<std::size_t>(entries.size(), slots));
        for (const auto& entry : entries) entry->object().notify(Hooks::dragEnd, Pointer{});
        play(*game, 10);
        drawOnceIn(3, *game, random);

        game->loadScene("SkinEditor");
        play(*game, 2);
        // Sent to all objects, so the one that handles it need not be known by name.
        for (const auto& object : game->scene().objects()) object->send("save");
        play(*game, 2);
    };
}

}  // namespace kb
