#pragma once

#include <unordered_map>

#include "platform/content/parameters.h"
#include "platform/scene/type_info.h"

namespace kb {

/// Turns the description of a tree into objects: first its whole shape, then, when every path leads somewhere, the
/// fields.
class TreeBuilder {
public:
    static void build(Engine& engine, const Value& file, Object& top);

private:
    struct Assignment {
        Ref<Component> component;  ///< None once it has been removed or overridden.
        const Field* field;
        Value value;
    };

    explicit TreeBuilder(Engine& engine) : engine_(engine) {}

    void applyFile(const Value& file, Object& object, Parameters& parameters);
    void apply(const Value& description, Object& object, Parameters& parameters, bool topOfFile);
    void extend(const Value& description, Object& object, Parameters& parameters, bool topOfFile);
    bool applyOwnKey(const std::string& key, const Value& value, Object& object);
    void applyComponent(const std::string& key, const Value& fields, Object& object);
    void applyChild(const Value& description, Object& parent, Parameters& parameters);
    void inheritLayers(Object& object);

    Engine& engine_;
    std::vector<Assignment> assignments_;
    std::unordered_map<const Component*, std::vector<std::size_t>> assignmentsOf_;
    std::vector<FileTop> tops_;
    std::vector<Ref<Object>> withOwnLayer_;
    int depth_ = 0, applied_ = 0;
};

}  // namespace kb
