/*
 * Finds, parses and caches the content files, and turns templates and scenes into object trees.
 * Settings and the index of names are read once at the start. Asking for a tree gives an empty one
 * at once and queues the work; building it parses its file and may queue the trees it names, until
 * the queue runs dry. Documents, trees and assets are kept by path, so that repeated requests
 * share them.
 */
#include "platform/content/content.h"

#include "platform/content/tree_builder.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace kb {
namespace {

constexpr std::string_view yamlEnding = ".yaml";

std::vector<std::string> texts(const Value& list) {
    std::vector<std::string> found;
    for (const Value& item : list.items()) found.push_back(item.text());
    return found;
}

}  // namespace

Content::Content(Engine& engine, std::string folder) : engine_(engine), folder_(std::move(folder)) {
    readSettings();
    index("templates", false);
    index("fragments", true);
}

Content::~Content() = default;

void Content::readSettings() {
    const Value& settings = document(folder_ + "/settings.yaml");
    settings.allowOnly({"scenes", "layers", "apart"});
    sceneNames_ = texts(settings.at("scenes"));
    layerNames_ = texts(settings.at("layers"));
    if (layerNames_.size() > layerCount) settings.at("layers").expected("at most 16 layers");

    meets_.fill(LayerMask::all());
    // Takes b out of what a meets, in that direction alone, so the loop below calls it both ways.
    // If layer 0 is listed apart from layer 3, meets_[0] loses 3 and meets_[3] loses 0.
    const auto part = [this](Layer a, Layer b) { meets_[static_cast<int>(a)].bits &= ~LayerMask::of(b).bits; };
    const Value* apart = settings.find("apart");
    if (!apart) return;
    for (const Value& entry : apart->entries()) {
        Value name(entry.key());
        // A value made from a key has no place in the file, so it borrows the entry's for error
        // messages.
        name.locateAs(entry);
        for (const Value& other : entry.items()) {
            part(layer(name), layer(other));
            part(layer(other), layer(name));
        }
    }
}

void Content::index(const std::string& kind, bool fragment) {
    for (const std::string& path : listFiles(folder_ + '/' + kind, yamlEnding)) {
        const std::size_t start = path.rfind('/') + 1;
        const std::string name = path.substr(start, path.size() - start - yamlEnding.size());
        // Templates and fragments share one set of names, and folders are not part of a name, so a
        // file name may occur just once among both.
        const auto [slot, fresh] = sources_.try_emplace(name, Source{path, fragment});
        if (!fresh) throw ContentError(path + ":1: its name is taken by " + slot->second.path);
    }
}

Layer Content::layer(const Value& name) const {
    // A layer is given by number or by name. An unknown name yields the size of the list, which
    // the check below refuses along with numbers out of range.
    const auto index = name.is(Value::Kind::Number) ? name.integer()
                                                    : std::ranges::find(layerNames_, name.text()) - layerNames_.begin();
    if (index < 0 || index >= std::ssize(layerNames_)) name.expected("a layer named in settings.yaml");
    return static_cast<Layer>(index);
}

std::vector<std::string> Content::templateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : sources_) {
        if (!source.fragment) names.push_back(name);
    }
    return names;
}

Template Content::get(const std::string& name) {
    Template found = request(Value(name));
    // The request only queues the tree. This also builds whatever else was waiting.
    buildAll();
    return found;
}

Template Content::parse(const std::string& yaml, const std::string& name) {
    // This tree is not entered in trees_, so each call makes a new one, even for a name used
    // before.
    Object& top = engine_.scene().createTemplate(name);
    TreeBuilder::build(engine_, parseYaml(yaml, name), top);
    buildAll();
    return Ref<Object>(&top);
}

Template Content::request(const Value& name) {
    const auto source = sources_.find(name.text());
    // Fragments are refused here, though definition accepts them: they can be extended but not
    // requested as trees.
    if (source == sources_.end() || source->second.fragment) name.expected("the name of a template");
    return enqueue(source->first, source->second.path);
}

Template Content::requestScene(const std::string& name) {
    return enqueue(name, locate(Value(name), "scenes", {yamlEnding}));
}

Template Content::enqueue(const std::string& name, const std::string& path) {
    // The tree is entered before it is built. Templates that name each other, or themselves, thus
    // get the same tree back instead of queueing it without end.
    Ref<Object>& top = trees_[path];
    if (!top) {
        top = &engine_.scene().createTemplate(name);
        queue_.push_back({top, path});
    }
    return top;
}

bool Content::buildNext() {
    if (queue_.empty()) return false;
    // Copied and taken off first, because building may add to the queue and move its elements. The
    // newest job goes first.
    const Job job = queue_.back();
    queue_.pop_back();
    TreeBuilder::build(engine_, document(job.path), *job.root);
    return true;
}

void Content::buildAll() {
    while (buildNext()) {
    }
}

const Value& Content::definition(const Value& name) {
    const auto source = sources_.find(name.text());
    if (source == sources_.end()) name.expected("the name of a template or fragment");
    return document(source->second.path);
}

const Value& Content::document(const std::string& path) {
    // The reference stays valid while other documents are added, as a map does not move its
    // elements.
    if (const auto known = documents_.find(path); known != documents_.end()) return known->second;
    const std::optional<std::string> text = readFile(path);
    if (!text) throw ContentError(path + ": cannot be read");
    // Parsing comes before the entry is made, so a file that fails to parse leaves no empty
    // document behind.
    return documents_[path] = parseYaml(*text, path);
}

std::string Content::locate(const Value& name, std::string_view kind,
                            std::initializer_list<std::string_view> endings) const {
    const std::string stem = folder_ + '/' + std::string(kind) + '/' + name.text();
    for (const std::string_view ending : endings) {
        const std::string path = stem + std::string(ending);
        // Just the paths that were found are remembered; a missing file is looked for again next
        // time.
        if (located_.contains(path) || fileExists(path)) return *located_.insert(path).first;
    }
    name.expected("the name of a file in assets/" + std::string(kind));
}

}  // namespace kb
