// The functions by which a script runs the game and looks into it.

#include "platform/audio/audio.h"
#include "platform/content/content.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui.h"
#include "script.h"

namespace kb {
namespace {

// Without an argument it only tells the name of the current scene. With one it loads by number or
// by name, and an unknown scene becomes an error in the script.
void scene(Call& call) {
    if (!call.has(1)) return call.give(Value(call.engine.sceneName()));
    const bool known = call.isNumber(1) ? call.engine.loadScene(call.integer(1)) : call.engine.loadScene(call.text(1));
    if (!known) throw std::runtime_error("unknown scene \"" + call.text(1) + '"');
    // The new scene has run for one frame by the time the script goes on.
    call.player.frames(1);
}

void spawn(Call& call) {
    Scene& scene = call.engine.scene();
    // Asks for the exact type, because lua_isstring would also accept a number. A string names a
    // template from the content; otherwise the argument must be an object, which serves as the
    // template itself.
    const bool named = lua_type(call.lua, 1) == LUA_TSTRING;
    const Template source = named ? call.engine.content().get(call.text(1)) : Template(&call.object(1));
    // The point takes up arguments 2 and 3, which is why the optional number is the fourth.
    call.give(encode(scene.spawn(source, call.point(2), call.number(4, 0), scene.find("world"))));
}

void build(Call& call) {
    Scene& scene = call.engine.scene();
    // Without a second argument the result goes under the object named world, where spawn puts its
    // own too.
    const Ref<Object> parent = call.has(2) ? &call.object(2) : scene.find("world");
    call.give(encode(scene.spawnUnder(call.engine.content().parse(call.text(1)), parent)));
}

void timeScale(Call& call) {
    // The current scale is the default, so a call without an argument changes nothing and just
    // reads it.
    call.engine.clock.scale = call.number(1, call.engine.clock.scale);
    call.give(encode(call.engine.clock.scale));
}

void lookAt(Call& call) {
    const bool atPoint = call.isNumber(1);
    call.player.lookAt(atPoint ? call.point(1) : call.object(1).position());
    Camera& camera = call.player.camera();
    // A point fills two arguments and an object one, so the size comes third or second: look_at(3,
    // 4, 8) and look_at(object, 8) both set it to 8. If it is left out, the camera keeps its size.
    camera.size = call.number(atPoint ? 3 : 2, camera.size);
}

void toScreen(Call& call) {
    // Accepts a point or an object, told apart by whether the first argument is a number.
    call.give(call.isNumber(1) ? call.player.camera().toScreen(call.point(1))
                               : call.player.screenPoint(call.object(1)));
}

// The first of the three components found decides. A sprite renderer without a texture gives null,
// even if the object also has an image.
TexturePtr textureOf(const Object& object) {
    if (const auto renderer = object.get<SpriteRenderer>()) return renderer->sprite.texture;
    if (const auto image = object.get<Image>()) return image->sprite.texture;
    if (const auto image = object.get<RawImage>()) return image->texture;
    return nullptr;
}

/// Its width, height and texels.
void giveTexels(Call& call, const Texture& texture) {
    const std::vector<Texel> all = texture.read(texture.region());
    call.give(encode(texture.width()));
    call.give(encode(texture.height()));
    // Lua copies the bytes, so the vector may go away afterwards. The length is given because
    // texels may contain zero bytes, which would end a plain C string. A texture of 2 by 3 gives 6
    // times the size of a texel.
    lua_pushlstring(call.lua, reinterpret_cast<const char*>(all.data()), all.size() * sizeof(Texel));
}

void texels(Call& call) {
    const TexturePtr texture = textureOf(call.object(1));
    if (!texture) throw std::runtime_error('"' + pathOf(call.object(1)) + "\" shows no texture");
    giveTexels(call, *texture);
}

void screenshot(Call& call) {
    const TexturePtr picture = call.engine.graphics().screenshot();
    if (!picture) throw std::runtime_error("cannot draw the screen");
    // The file is written only if a path is given, and the picture is not encoded otherwise. The
    // texels are returned in both cases.
    if (call.has(1) && !writeFile(call.text(1), picture->encodePng()))
        throw std::runtime_error("cannot write \"" + call.text(1) + '"');
    giveTexels(call, *picture);
}

void logs(Call& call) {
    const char* const levels[] = {"info", "warning", "error", nullptr};
    // The option's place in the list is cast to the level, so the names must stay in the order of
    // Log::Level. Lua raises an error for a word that is not listed, and the null marks the end of
    // the list.
    const auto least = static_cast<Log::Level>(luaL_checkoption(call.lua, 1, "info", levels));
    std::vector<std::string> texts;
    // Lines below the asked level are taken along with the rest and then dropped.
    for (Log::Line& line : call.engine.log.take())
        if (line.level >= least) texts.push_back(std::move(line.text));
    call.give(texts);
}

void components(Call& call) {
    enum Filter { All, Used, Inert };
    const char* const filters[] = {"all", "used", "inert", nullptr};
    // The result is an index into filters and is compared with the enumerators, so the two lists
    // must keep the same order.
    const int filter = luaL_checkoption(call.lua, 1, "all", filters);
    std::vector<std::string> names;
    for (const TypeInfo* type : call.engine.registry().types())
        if (filter == All || (filter == Used ? type->used() : type->inert)) names.push_back(type->name);
    call.give(names);
}

void stats(Call& call) {
    const Engine& engine = call.engine;
    call.give(Value::map()
                  .set("objects", encode(engine.scene().objectCount()))
                  .set("bodies", encode(engine.physics().bodyCount()))
                  .set("joints", encode(engine.physics().jointCount()))
                  .set("particles", encode(engine.graphics().particleCount()))
                  .set("draw_calls", encode(engine.graphics().drawCalls()))
                  .set("voices", encode(engine.audio().voicesInUse()))
                  .set("pitch", encode(engine.audio().worldPitch()))
                  .set("missing_references", encode(engine.scene().missingReferences())));
    // Goes straight onto the table that call.give has just pushed, so nothing may be pushed in
    // between. With the number on top the table is at -2, and lua_setfield pops the number again.
    // A hash with its highest bit set shows up as a negative integer.
    lua_pushinteger(call.lua, static_cast<lua_Integer>(engine.physics().hash()));  // Too long for a `Value`.
    lua_setfield(call.lua, -2, "hash");
}

Value rectangle(const Bounds& bounds) {
    // The bottom is the smaller y, as y grows upwards.
    return Value::map()
        .set("left", encode(bounds.min.x))
        .set("bottom", encode(bounds.min.y))
        .set("right", encode(bounds.max.x))
        .set("top", encode(bounds.max.y));
}

void screenRect(Call& call) {
    const auto shown = call.engine.ui().visibleBounds(call.object(1));
    // The script gets nil when no part of the object is visible.
    call.give(shown ? rectangle(*shown) : Value());
}

void texts(Call& call) {
    std::vector<Value> list;
    for (const ShownText& text : call.engine.graphics().shownTexts()) {
        // Starts from the four sides and adds to the same map, so an entry has left, bottom, right
        // and top next to its text, size and cut.
        list.push_back(rectangle(text.block)
                           .set("text", Value(text.text))
                           .set("size", encode(text.size))
                           .set("cut", encode(text.cut)));
    }
    call.give(Value::list(std::move(list)));
}

void screenSize(Call& call) {
    const Int2 size = call.engine.graphics().screenSize();
    // Two separate results, width and then height, not a table.
    call.give(encode(size.x));
    call.give(encode(size.y));
}

}  // namespace

std::span<const Function> gameFunctions() {
    // Static, so that the span stays valid after the return. These are called without an object in
    // front, so their own arguments start at 1; the all of an object finds its component type at
    // 2, this one at 1.
    static const Function functions[] = {
        {"scene", scene},
        {"wait", [](Call& call) { call.player.wait(call.number(1)); }},
        {"frames", [](Call& call) { call.player.frames(call.integer(1)); }},
        {"game_time", [](Call& call) { call.give(encode(call.engine.clock.time)); }},
        {"time_scale", timeScale},
        {"spawn", spawn},
        {"build", build},
        {"find", [](Call& call) { call.give(encode(call.engine.scene().find(call.text(1)))); }},
        {"all", [](Call& call) { call.give(call.componentType(1), call.engine.scene().objects()); }},
        {"objects", [](Call& call) { call.give(encode(call.engine.scene().objects())); }},
        {"look_at", lookAt},
        {"screen_size", screenSize},
        {"to_screen", toScreen},
        {"screen_rect", screenRect},
        {"to_world", [](Call& call) { call.give(call.player.camera().toWorld(call.point(1))); }},
        {"texels", texels},
        {"screenshot", screenshot},
        {"texts", texts},
        {"logs", logs},
        {"sounds", [](Call& call) { call.give(call.engine.audio().takePlayed()); }},
        {"scenes", [](Call& call) { call.give(call.engine.content().sceneNames()); }},
        {"templates", [](Call& call) { call.give(call.engine.content().templateNames()); }},
        {"components", components},
        {"stats", stats},
        {"data_folder", [](Call& call) { call.give(Value(call.engine.options.dataFolder)); }},
    };
    return functions;
}

}  // namespace kb
