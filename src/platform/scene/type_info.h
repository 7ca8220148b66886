#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/value.h"
#include "platform/scene/object.h"

namespace kb {

class Engine;

/// The object that a content file describes, within a tree that may come from many files.
struct FileTop {
    const std::string* file;
    Ref<Object> object;
};

/// What it takes to turn the names in a value into the things they stand for.
struct Reader {
    Engine& engine;
    Object* self = nullptr;           ///< Where paths start.
    std::span<const FileTop> tops{};  ///< Where paths that begin with "/" start.

    /// The object that a path or a live reference leads to; null for none.
    Object* object(const Value& value) const;
    /// The same for a component: "path", "path:Type" or "path:Type#2".
    Component* component(const Value& value, const ComponentKind& kind) const;
    /// The object at a path that is a piece of a value.
    Object& follow(std::string_view path, const Value& value) const;
    /// The component "Type" or "Type#2" of an object.
    Component& componentOf(Object& object, std::string_view label, const Value& value) const;
};

/// "Type" or "Type#2": a class of component, and which one of that class on an object.
struct ComponentLabel {
    const TypeInfo& type;
    int ordinal;  ///< From 1.

    static ComponentLabel parse(std::string_view text, const Value& where, const Engine& engine);
    Component* on(const Object& object) const;
};

/// A named value of a component or record. `owner` points at the whole of it.
class Field {
public:
    std::string name;
    std::ptrdiff_t offset = 0;  ///< From the start of the owner to the member, or to the class with the accessors.

    virtual ~Field() = default;
    virtual void set(void* owner, const Value& value, const Reader& reader) const = 0;
    virtual Value get(void* owner) const = 0;
    /// Checks a value that is to be set later, and turns its paths into references.
    virtual Value bind(const Value& value, const Reader& reader) const = 0;
    /// Redirects references that point into the tree being copied.
    virtual void copy(void* to, void* from) const = 0;
};

/// A member function that can be called by name.
class Method {
public:
    std::string name;
    std::ptrdiff_t offset = 0;  ///< From the start of the component to the class that declares the function.
    std::size_t arity = 0;

    virtual ~Method() = default;
    /// Needs `arity` arguments.
    virtual Value call(void* owner, std::span<const Value> arguments, const Reader& reader) const = 0;
    /// Checks a sole argument and turns its paths into references.
    virtual Value bind(const Value& argument, const Reader& reader) const = 0;
};

/// The description of a class of component or record, which serves loading, copying, events and scripts.
class TypeInfo {
public:
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool inert = false;  ///< It has a name and nothing else.

    const std::vector<std::unique_ptr<Field>>& fields() const { return fields_; }
    const std::vector<std::unique_ptr<Method>>& methods() const { return methods_; }
    const Field* field(std::string_view fieldName) const;
    const Method* method(std::string_view methodName) const;
    void add(Field* field, std::string_view fieldName, std::ptrdiff_t offset);  ///< Takes ownership.
    void add(Method* method, std::string_view methodName, std::ptrdiff_t offset, std::size_t arity);

    // These throw a `ContentError` for an unknown name or a wrong value.
    Value get(Component& component, std::string_view fieldName) const;
    void set(Component& component, std::string_view fieldName, const Value& value, const Reader& reader) const;
    Value call(Component& component, std::string_view methodName, std::span<const Value> arguments = {}) const;
    /// The field that a map entry's key names.
    const Field& fieldFor(const Value& entry) const;
    [[noreturn]] void failMethod(const Value& where, std::string_view methodName) const;

    void readRecord(void* record, const Value& map, const Reader& reader) const;
    Value writeRecord(void* record) const;
    void copyFields(void* to, void* from) const;

    bool wants(std::uint32_t hook) const { return (hooks_ & hook) != 0; }
    /// Changes whenever a class is found not to want a hook, or an object gains or loses a component. While it stays
    /// the same, so does what each object wants.
    static std::uint64_t wantsRevision() { return wantsRevision_; }
    /// Whether the sample, and so every component of this class, is of that kind.
    bool is(const ComponentKind& kind, const Component& sample) const {
        const auto index = static_cast<std::size_t>(kind.index);
        return index < kinds_.size() && kinds_[index] >= 0 ? kinds_[index] == 1 : learnKind(kind, sample);
    }
    /// Whether one of these has ever been created in a scene.
    bool used() const { return used_; }

private:
    friend class Component;
    friend class Object;
    friend class Scene;

    bool learnKind(const ComponentKind& kind, const Component& sample) const;
    [[noreturn]] void failField(const Value& where, std::string_view fieldName) const;

    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Method>> methods_;
    mutable std::uint32_t hooks_ = ~0U;
    static inline std::uint64_t wantsRevision_ = 1;
    mutable std::vector<std::int8_t> kinds_;  ///< By kind index: 1, 0, or -1 while not known.
    mutable bool used_ = false;
};

}  // namespace kb
