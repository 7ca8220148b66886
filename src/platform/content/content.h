#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>

#include "platform/core/value.h"
#include "platform/scene/object.h"

namespace kb {

class Engine;

/// Parses YAML; `file` names it in errors.
Value parseYaml(const std::string& text, const std::string& file);

/// The files under `assets`: settings, scenes, templates and fragments, and a cache for the other kinds of asset.
/// Whatever is wrong in them is thrown as a `ContentError`.
class Content {
public:
    Content(Engine& engine, std::string folder);
    ~Content();

    const std::string& folder() const { return folder_; }

    // From settings.yaml.
    const std::vector<std::string>& sceneNames() const { return sceneNames_; }  ///< By build index.
    const std::vector<std::string>& layerNames() const { return layerNames_; }
    Layer layer(const Value& name) const;
    /// The layers whose colliders meet those of this layer.
    LayerMask collidesWith(Layer layer) const { return meets_[static_cast<int>(layer)]; }

    std::vector<std::string> templateNames() const;
    /// The template of that name, built with all that it names.
    Template get(const std::string& name);
    /// A template made from text instead of a file.
    Template parse(const std::string& yaml, const std::string& name = "inline");

    // Building bit by bit: these two queue a tree, which is empty until `buildNext` has returned false.
    Template request(const Value& name);
    Template requestScene(const std::string& name);
    /// Builds one queued tree, which may queue more. Returns false when there was none.
    bool buildNext();
    void buildAll();
    std::size_t queued() const { return queue_.size(); }

    /// The parsed file of a template or fragment.
    const Value& definition(const Value& name);
    /// The parsed YAML file at a path that `locate` gave.
    const Value& document(const std::string& path);
    /// The path of the asset `kind/name` with the first of the endings that exists.
    std::string locate(const Value& name, std::string_view kind, std::initializer_list<std::string_view> endings) const;

    /// The asset at a path, made by `load` the first time.
    template <class T, class Load>
    std::shared_ptr<T> cached(const std::string& path, Load&& load) {
        std::shared_ptr<void>& slot = assets_[path + '|' + typeid(T).name()];
        if (!slot) slot = std::shared_ptr<T>(load());
        return std::static_pointer_cast<T>(slot);
    }

private:
    struct Source {
        std::string path;
        bool fragment;
    };
    struct Job {
        Ref<Object> root;
        std::string path;
    };

    void readSettings();
    void index(const std::string& kind, bool fragment);
    Template enqueue(const std::string& name, const std::string& path);

    Engine& engine_;
    std::string folder_;
    std::vector<std::string> sceneNames_, layerNames_;
    std::array<LayerMask, layerCount> meets_;
    std::map<std::string, Source, std::less<>> sources_;  ///< By name.
    std::map<std::string, Value> documents_;              ///< By path, as are the next two.
    std::map<std::string, Ref<Object>> trees_;
    std::map<std::string, std::shared_ptr<void>> assets_;
    mutable std::set<std::string> located_;  ///< Thousands of fields name the same few files.
    std::vector<Job> queue_;
};

}  // namespace kb
