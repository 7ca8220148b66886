/*
 * Turns the paths and entity references in content values into live objects and components.
 * `Reader::object` and `Reader::component` take an entity as it is and pass text to `follow`,
 * which walks a path step by step from the reader's own object, the top of its file or the scene.
 * A component may be named after a colon by a label, which `ComponentLabel` checks against the
 * registry and then counts off on the object. A value of none gives null, while a path or label
 * that leads nowhere is reported through the value it came from.
 */
#include <charconv>

#include "platform/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace kb {
namespace {

std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

/// Takes the first step off a path.
std::string_view takeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The extra 1 drops the slash, and `min` covers the last step, which has none: "a/b" leaves
    // "b", and "b" leaves nothing.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

/// The nearest object of that name: under the start, else under its parent, and so on outward.
Ref<Object> nearest(Ref<Object> scope, std::string_view name) {
    // Something below the scope wins over the scope itself. `parent()` is none at the top of the
    // scene, so other top objects are not searched.
    for (; scope; scope = scope->parent()) {
        if (Ref<Object> found = scope->child(name)) return found;
        if (scope->name == name) return scope;
    }
    return nullptr;
}

Ref<Object> topOfFile(const Reader& reader, const std::string* file) {
    Ref<Object> object = reader.self;
    for (; object && object->parent(); object = object->parent()) {
        // The file is compared by address, not by its text. Without a match the climb ends at the
        // outermost object.
        const auto isTop = [&](const FileTop& top) { return top.file == file && top.object == object; };
        if (std::ranges::any_of(reader.tops, isTop)) break;
    }
    return object;
}

Component* firstOfKind(const Object& object, const ComponentKind& kind) {
    for (const auto& component : object.components()) {
        if (kind.matches(component.get())) return component.get();
    }
    return nullptr;
}

}  // namespace

// "Name" means the first of its class and "Name#2" the second. "Name#", "Name#0" and "Name#2x" all
// fail.
ComponentLabel ComponentLabel::parse(std::string_view text, const Value& where, const Engine& engine) {
    const std::string_view name = text.substr(0, text.find('#'));
    const TypeInfo* type = engine.registry().find(name);
    if (!type) where.fail("expected the name of a component, found " + quoted(name));

    int ordinal = 1;
    if (name.size() < text.size()) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + name.size() + 1, end, ordinal);
        if (error != std::errc() || stop != end || ordinal < 1)
            where.fail("expected a count after # in " + quoted(text));
    }
    return {*type, ordinal};
}

Component* ComponentLabel::on(const Object& object) const {
    int seen = 0;
    for (const auto& component : object.components()) {
        // Only the exact class counts, not classes derived from it, and `seen` grows only on a
        // match.
        if (&component->typeInfo() == &type && ++seen == ordinal) return component.get();
    }
    return nullptr;
}

Object& Reader::follow(std::string_view path, const Value& value) const {
    std::string_view rest = path;
    Ref<Object> object = self;
    // "/a" starts at the top of the file, "./a" and "../a" at the reader's object, and "a/b" at
    // the nearest "a". Without an object of its own, the reader looks for "a" in the scene.
    if (rest.starts_with('/')) {
        object = topOfFile(*this, value.file());
    } else if (!rest.starts_with('.')) {
        const std::string_view name = takeStep(rest);
        object = self ? nearest(self, name) : engine.scene().find(name);
    }
    while (object && !rest.empty()) {
        const std::string_view step = takeStep(rest);
        if (step == "..") {
            // Going above a top object gives none, which ends the walk and fails below.
            object = object->parent();
        } else if (!step.empty() && step != ".") {
            // `child` searches at any depth, so a path may leave out the levels between two names.
            // The empty step before a leading slash is skipped above.
            object = object->child(step);
        }
    }
    if (!object)
        value.fail("expected an object at the path " + quoted(path) + (self ? " from " + quoted(self->name) : ""));
    return *object;
}

Component& Reader::componentOf(Object& object, std::string_view label, const Value& value) const {
    Component* component = ComponentLabel::parse(label, value, engine).on(object);
    if (!component) value.fail("expected a " + std::string(label) + " on " + quoted(object.name));
    return *component;
}

Object* Reader::object(const Value& value) const {
    if (value.isNone()) return nullptr;
    if (!value.is(Value::Kind::Entity)) return &follow(value.text(), value);
    Entity* entity = value.entity().get();
    auto* component = dynamic_cast<Component*>(entity);
    // A component stands for the object that carries it; anything else is taken to be an object,
    // and null stays null.
    return component ? &component->object() : static_cast<Object*>(entity);
}

Component* Reader::component(const Value& value, const ComponentKind& kind) const {
    Component* found = nullptr;
    if (value.is(Value::Kind::Entity)) {
        found = dynamic_cast<Component*>(value.entity().get());
    } else if (value.is(Value::Kind::Text)) {
        const std::string text = value.text();
        // The last colon splits, so names in the path may contain colons: "a:b/c:Name#2" gives the
        // path "a:b/c" and the label "Name#2".
        const std::size_t colon = text.rfind(':');
        if (colon != std::string::npos)
            found = &componentOf(follow(text.substr(0, colon), value), text.substr(colon + 1), value);
    }
    // Nothing named a component directly, so the value is read as an object and its first
    // component of the wanted kind is taken.
    if (!found) {
        const Object* holder = object(value);
        if (!holder) return nullptr;
        found = firstOfKind(*holder, kind);
    }
    // A component that was named outright still has to be of the field's class or derived from it.
    if (!found || !kind.matches(found)) {
        const TypeInfo* type = engine.registry().find(kind);
        value.expected("the path to a " + (type ? type->name : "component of the field's class"));
    }
    return found;
}

}  // namespace kb
