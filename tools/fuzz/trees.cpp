// Trials of scenes, templates, fragments and animations.

#include <filesystem>
#include <iostream>
#include <map>

#include "bodies/shared/object_marker.h"
#include "controls/workshop/exhibit.h"
#include "mutations.h"
#include "platform/content/content.h"
#include "platform/core/files.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/scene/codec.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/element.h"
#include "shared/object_path.h"
#include "stage.h"
#include "subjects.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

// The least that a template is staged in: stageTemplate finds `world` by name and puts its objects
// there, above a floor of tiles.
constexpr const char* bareWorld = R"(
children:
  world: {destroytrach: , worledvars: , ADMOBMANAGER: }
  trash:
  rig: {children: {camera: {Camera: , cameracontroler: {enabled: false}}}}
  floor: {extends: earth_tiles, TileMap: {patches: [{tile: s, rect: [-20, -4, 40, 4]}]}}
)";

/// Drops the template among an alien and a crate.
void stageTemplate(Engine& game, const Template& source) {
    // `world` must already be in the scene, so bareWorld has to replace the old scene first.
    const Ref<Object> world = game.scene().find("world");
    game.scene().spawn(source, Vec2(0, 3), 0, world);
    game.scene().spawn(game.content().get("alien"), Vec2(3, 3.2F), 0, world);
    game.scene().spawn(game.content().get("crate"), Vec2(0.5F, 6), 0, world);
}

/// Drags a finger through the middle of the screen, and works all that the action button can work.
void poke(Engine& game) {
    const Vec2 middle = Vec2(game.graphics().screenSize()) / 2.F;
    // On the 480 by 270 screen of makeGame the finger lands at (240, 135) and moves to (288, 162).
    // With three frames after each stroke, the drag takes nine.
    for (const Input::Stroke stroke : {Input::Stroke::Down, Input::Stroke::Move, Input::Stroke::Up}) {
        game.input().sendTouch(0, stroke, stroke == Input::Stroke::Down ? middle : middle * 1.2F);
        play(game, 3);
    }
    // Asks for the markers after the drag, since those frames may have added or destroyed objects.
    for (const auto& marker : game.scene().all<OBJECTS>()) marker->object().send("One");
}

/// Calls the methods that take no arguments, as the events of a content file can.
void callMethods(Component& component, Random& random) {
    // A method may destroy its own component. This reference is tested before each call, so that
    // the loop stops using one that is gone.
    const Ref<Component> alive = &component;
    for (const auto& method : component.typeInfo().methods()) {
        // Of the methods without arguments about a third are left out, so that different trials
        // call different mixtures.
        if (!alive || method->arity > 0 || random.whole(0, 3) == 0) continue;
        component.scene().guard(component, [&] { component.typeInfo().call(component, method->name); });
        component.engine().frame(component.clock().step);
    }
}

// Writes a value on one line for the log, going down into lists and maps: a map of a to a list of
// 1 and none becomes {a: [1, none]}.
std::string spell(const Value& value) {
    if (value.isNone()) return "none";
    // Named but not followed, so the log does not descend into the object it refers to.
    if (value.is(Value::Kind::Entity)) return "reference";
    const bool list = value.is(Value::Kind::List);
    if (!list && !value.is(Value::Kind::Map)) return value.text();
    std::string parts;
    for (const Value& part : list ? value.items() : value.entries())
        parts += (parts.empty() ? "" : ", ") + (list ? "" : part.key() + ": ") + spell(part);
    return list ? '[' + parts + ']' : '{' + parts + '}';
}

// Changes the component in place. For a sample from a template this alters the template itself, so
// whatever is spawned from it afterwards has the spoilt fields.
void spoilFields(Component& component, Random& random) {
    const TypeInfo& type = component.typeInfo();
    std::cout << pathOf(component.object()) << ':' << type.name;
    // A type with five fields gets one to six rounds. A field can be drawn more than once, and is
    // then spoilt further.
    for (int i = random.whole(1, 2 + static_cast<int>(type.fields().size())); i > 0; --i) {
        const std::string& field = random.pick(type.fields())->name;
        // A skipped field still uses up its round.
        if (field == "enabled" || field == "patches") continue;  // Tile patches are judged as their file is read.
        try {
            const Value value = spoilValue(type.get(component, field), random);
            // Flushed before the value is set, so that the log shows it even if setting it ends
            // the process.
            std::cout << ' ' << field << '=' << spell(value) << std::flush;
            type.set(component, field, value, Reader{component.engine(), &component.object()});
        } catch (const ContentError&) {
            // A refusal is a proper answer to an absurd value, so the trial goes on with the next
            // round.
            std::cout << " (refused)";
        } catch (const MissingReference&) {
            continue;  // It can be read only in a running scene.
        }
    }
    std::cout << std::endl;
}

/// The paths of YAML files, by the names that other files call them.
using FilesByName = std::multimap<std::string, std::string>;

/// The file, or one that it names, or one that is named there, and so on.
std::string wander(const std::string& path, const FilesByName& files, Random& random) {
    // Follows names at random from file to file. Files may name each other in a circle; what ends
    // the walk is the one in three chance of stopping at each file, so it goes five steps or more
    // at most 32 times in 243.
    const std::string text = readFile(path).value();
    std::vector<std::string> named;
    // This is a plain search for the name anywhere in the text, so a name inside a longer word
    // counts as well. Files in different folders that share a name are all candidates.
    for (const auto& [name, other] : files)
        if (text.find(name) != std::string::npos) named.push_back(other);
    // Emptiness is tested first, because there must be something to pick from.
    return named.empty() || random.whole(0, 3) == 0 ? path : wander(random.pick(named), files, random);
}

using Samples = std::map<std::string, std::vector<Ref<Component>>>;  ///< By class.

// Walks the tree from the object down and files its components by class. The samples are
// references into the tree, not copies, so the tree must stay alive as long as they are used.
void collect(const Object& object, Samples& samples) {
    for (const auto& component : object.components())
        if (component->typeInfo().fields().size() > 1)  // All have "enabled".
            samples[component->typeInfo().name].emplace_back(component.get());
    for (const auto& child : object.children()) collect(*child, samples);
}

}  // namespace

Trial treeTrial(const std::string& folder) {
    const std::string original = defaultAssetFolder(), assets = folder + "/assets";
    // Trials damage this copy, and the original stays as the source for repairs. Without an
    // overwrite option the copy fails on files that already exist, so the folder must start empty.
    fs::copy(original, assets, fs::copy_options::recursive);
    FilesByName files;
    std::vector<std::string> tops;
    for (const std::string& path : listFiles(assets, ".yaml")) {
        files.emplace(fs::path(path).stem(), path);
        // Fragments and animations are not started by themselves. A trial gets to them through
        // wander, from a file that names them.
        if (!path.starts_with(assets + "/fragments") && !path.starts_with(assets + "/animations")) tops.push_back(path);
    }

    return [=, spoilt = folder + "/spoilt"](Random& random) {
        const std::string& top = random.pick(tops);
        const std::string path = wander(top, files, random), name = fs::path(top).stem();
        std::cout << name << " with " << path.substr(assets.size() + 1) << " as:\n";

        // The last trial may have died before it could put its file back.
        if (const auto last = readFile(spoilt)) overwrite(assets + *last, readFile(original + *last).value());
        // Noted before the file is damaged. If the process died between the two steps in the other
        // order, the next trial would not know what to repair. The path keeps its leading slash,
        // so it can be appended to either asset folder.
        overwrite(spoilt, path.substr(assets.size()));
        // Read after the repair above, so that damage does not pile up when the same file is
        // chosen again.
        const std::string text = spoilText(readFile(path).value(), random);
        std::cout << text << std::endl;
        overwrite(path, text);

        // Made anew in each trial and after the damage, so that the engine loads the spoilt file.
        const auto game = makeGame(folder, assets);
        // A template is no scene of its own, so it is dropped into the bare world instead.
        if (top.starts_with(assets + "/templates")) {
            game->scene().replaceWith(game->content().parse(bareWorld));
            stageTemplate(*game, game->content().get(name));
        } else if (!(name == "settings" ? game->loadScene(0) : game->loadScene(name))) {
            // Settings are tried by loading the first scene, and other files by name. If that
            // reports failure, there is nothing to play.
            return;
        }
        // With the nine frames of poke, a trial runs for 69.
        play(*game, 40);
        poke(*game);
        play(*game, 20);
        drawOnceIn(3, *game, random);
    };
}

Trial fieldTrial(const std::string& folder) {
    const auto game = makeGame(folder);
    Samples samples;
    for (const std::string& name : game->content().templateNames()) collect(*game->content().get(name), samples);
    std::vector<Template> scenes;
    for (const std::string& name : game->content().sceneNames()) scenes.push_back(game->content().requestScene(name));
    // Comes after all scenes are requested and before their trees are walked for samples.
    game->content().buildAll();
    for (const Template& scene : scenes) collect(*scene, samples);
    // Pictures are read at first use, which every trial would otherwise wait for.
    for (const std::string& path : listFiles(game->content().folder() + "/art", ".svg")) {
        // Gives the name by which content refers to a picture: art/a/b.svg becomes a/b.
        const fs::path name = fs::relative(path, game->content().folder() + "/art").replace_extension();
        // The width is of no interest; asking for it makes the picture load now.
        decode<TexturePtr>(Value(name.string()), Reader{*game})->width();
    }

    return [=](Random& random) {
        // Picks a class first and then one of its components, so that a class with hundreds of
        // samples is tried no more often than one with a single sample.
        const auto& components = std::next(samples.begin(), random.whole(0, std::ssize(samples)))->second;
        Component& sample = *random.pick(components);
        const TypeInfo& type = sample.typeInfo();
        // Spoils the source before it is put on stage, so that the game starts with the changed
        // fields.
        spoilFields(sample, random);

        // Climbs to the root, which tells whether the sample belongs to a scene or to a template.
        Ref<Object> top = &sample.object();
        while (top->parent()) top = top->parent();
        if (std::ranges::none_of(scenes, [&](const Template& scene) { return top == &*scene; })) {
            game->scene().replaceWith(game->content().parse(bareWorld));
            stageTemplate(*game, top);
        } else {
            game->scene().replaceWith(top);
            const Ref<Exhibit> exhibit = sample.above<Exhibit>();
            // A sample inside an exhibit is reached by taking the tour to that exhibit.
            if (exhibit) game->scene().all<Tour>().at(0)->visit(exhibit->object().name);
        }
        play(*game, 30);
        std::vector<Ref<Component>> copies = game->scene().all<Component>();
        // The sample belongs to the source tree, so its running counterpart is sought by exact
        // type and object name. It may have been destroyed in the frames before, which leaves the
        // list empty.
        std::erase_if(copies, [&](const Ref<Component>& copy) {
            return &copy->typeInfo() != &type || copy->object().name != sample.object().name;
        });
        if (!copies.empty()) callMethods(*copies.front(), random);
        poke(*game);
        play(*game, 30);
        // Whatever can be seen is drawn in every such trial, and the rest one time in four,
        // because drawing is slow.
        const bool shows = dynamic_cast<const Renderer*>(&sample) || dynamic_cast<const Element*>(&sample);
        drawOnceIn(shows ? 1 : 4, *game, random);
    };
}

}  // namespace kb
