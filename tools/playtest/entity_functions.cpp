// What a script can do with an object or a component.

#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/scene/codec.h"
#include "platform/scene/scene.h"
#include "script.h"

namespace kb {
namespace {

constexpr int assigned = 3;  ///< The argument of `__newindex` that holds the new value.

/// A value of an object that a script reads as a field, and writes unless `set` is null.
struct Property {
    const char* name;
    Value (*get)(const Object&);
    void (*set)(Object&, const Call&);
};

// Searched by name for both reading and writing. A setter gets the whole call and takes the new
// value from it. Setting one coordinate keeps the others: x = 7 on an object at (2, 5) moves it to
// (7, 5). Assigning nil to the parent detaches the object.
const Property objectProperties[] = {
    {"name", [](const Object& o) { return encode(o.name); },
     [](Object& o, const Call& call) { o.name = call.text(assigned); }},
    {"tag", [](const Object& o) { return encode(o.tag); },
     [](Object& o, const Call& call) { o.tag = call.text(assigned); }},
    {"layer",
     [](const Object& o) { return encode(o.scene().engine().content().layerNames().at(static_cast<int>(o.layer()))); },
     [](Object& o, const Call& call) { o.setLayer(call.engine.content().layer(call.value(assigned))); }},
    {"active", [](const Object& o) { return encode(o.active()); },
     [](Object& o, const Call& call) { o.setActive(call.value(assigned).flag()); }},
    {"active_self", [](const Object& o) { return encode(o.activeSelf()); }, nullptr},
    {"x", [](const Object& o) { return encode(o.position().x); },
     [](Object& o, const Call& call) { o.setPosition(Vec2(call.number(assigned), o.position().y)); }},
    {"y", [](const Object& o) { return encode(o.position().y); },
     [](Object& o, const Call& call) { o.setPosition(Vec2(o.position().x, call.number(assigned))); }},
    {"z", [](const Object& o) { return encode(o.position3().z); },
     [](Object& o, const Call& call) { o.setPosition3(Vec3(o.position(), call.number(assigned))); }},
    {"angle", [](const Object& o) { return encode(o.angle()); },
     [](Object& o, const Call& call) { o.setAngle(call.number(assigned)); }},
    {"scale_x", [](const Object& o) { return encode(o.localScale().x); },
     [](Object& o, const Call& call) { o.setScaleX(call.number(assigned)); }},
    {"scale_y", [](const Object& o) { return encode(o.localScale().y); },
     [](Object& o, const Call& call) {
         // Keeps the other two axes: a scale of (2, 3, 1) becomes (2, 5, 1) when 5 is assigned.
         o.setLocalScale(Vec3(o.localScale().x, call.number(assigned), o.localScale().z));
     }},
    {"parent", [](const Object& o) { return encode(o.parent()); },
     [](Object& o, const Call& call) { o.setParent(call.has(assigned) ? &call.object(assigned) : nullptr); }},
    {"path", [](const Object& o) { return encode(pathOf(o)); }, nullptr},
};

void listChildren(Call& call) {
    std::vector<Ref<Object>> children;
    for (const auto& child : call.object(1).children()) children.emplace_back(child.get());
    call.give(encode(children));
}

void listComponents(Call& call) {
    std::vector<std::string> names;
    for (const auto& component : call.object(1).components()) names.push_back(component->typeInfo().name);
    call.give(names);
}

// Argument 1 is the object itself, as a script passes it with the colon syntax, so a method's own
// arguments start at 2. Reading one of these names yields the function; Lua calls it in a second
// step.
const Function objectMethods[] = {
    {"get", [](Call& call) { call.give(encode(call.object(1).get(call.componentType(2).name))); }},
    {"all", [](Call& call) { call.give(call.componentType(2), call.object(1).tree()); }},
    {"add", [](Call& call) { call.give(encode(Ref<Component>(&call.object(1).add(call.componentType(2))))); }},
    {"child", [](Call& call) { call.give(encode(call.object(1).child(call.text(2)))); }},
    {"children", listChildren},
    {"components", listComponents},
    {"destroy", [](Call& call) { call.object(1).destroy(call.number(2, 0)); }},
};

// Null both for a plain object and for something destroyed, since a dynamic_cast of null is null.
// Callers that must tell the two apart also test call.entity(1).
Component* asComponent(const Call& call) {
    return dynamic_cast<Component*>(call.entity(1).get());
}

// Serves the error messages, so it has to cope with a destroyed entity and tests for that before
// it asks for a path. A Body on an object whose path is crate gives "crate:Body", with the quotes.
std::string nameOf(const Call& call) {
    if (!call.entity(1)) return "something destroyed";
    const Component* component = asComponent(call);
    return '"' + pathOf(call.object(1)) + (component ? ':' + component->typeInfo().name : "") + '"';
}

/// The method's name is the call's label. A missing reference ends it quietly, as when the game calls it.
void callMethod(Call& call) {
    const std::string name = call.label();
    Component* component = asComponent(call);
    if (!component) throw std::runtime_error("cannot call \"" + name + "\" on " + nameOf(call));
    std::vector<Value> arguments;
    // Lua counts from 1 and the component comes first, so a call with two arguments of its own has
    // a count of 3 and passes on 2 and 3.
    for (int i = 2; i <= call.count(); ++i) arguments.push_back(call.value(i));
    // If the method is cut short by a missing reference, call.give is not reached, and the script
    // gets no result from it.
    call.engine.scene().guard(*component, [&] { call.give(component->typeInfo().call(*component, name, arguments)); });
}

// Kept out of the table of object methods because it also works on components and on what has been
// destroyed.
const Function alive{"alive", [](Call& call) { call.give(Value(static_cast<bool>(call.entity(1)))); }};
// One function stands for all methods of all component types. Pushing it with the method's name as
// the label is what tells callMethod which one is meant.
const Function describedMethod{"method", callMethod};

// Works on any array whose entries have a name. The size is deduced from the array, the first
// match wins, and null means that there is none.
template <class Entry, std::size_t N>
const Entry* named(const Entry (&entries)[N], std::string_view name) {
    const Entry* found = std::find_if(entries, entries + N, [&](const Entry& entry) { return entry.name == name; });
    return found == entries + N ? nullptr : found;
}

// The order decides when names clash: object and enabled hide a field of the same name, a field
// hides a method, and either hides alive.
void readComponent(Call& call, Component& component, const std::string& key) {
    const TypeInfo& type = component.typeInfo();
    if (key == "object") return call.give(encode(Ref<Object>(&component.object())));
    if (key == "enabled") return call.give(Value(component.enabled()));
    if (type.field(key)) return call.give(type.get(component, key));
    if (type.method(key)) return describedMethod.push(call.lua, key);
    if (key == alive.name) return alive.push(call.lua);
    // Helps whoever mistyped a name in a script. For a type with fields a and b the message ends
    // in "; its fields are a, b"; for one without fields nothing is added.
    std::string known;
    for (const auto& field : type.fields()) known += (known.empty() ? "; its fields are " : ", ") + field->name;
    throw std::runtime_error(nameOf(call) + " has no field or method \"" + key + '"' + known);
}

void read(Call& call) {
    const std::string key = call.text(2);
    if (Component* component = asComponent(call)) return readComponent(call, *component, key);
    // Has to come before the test for a destroyed entity, or a script could not ask whether
    // something is still alive without an error.
    if (key == alive.name) return alive.push(call.lua);
    if (!call.entity(1)) throw std::runtime_error("cannot read \"" + key + "\" of " + nameOf(call));
    // Properties are tried before methods, and both need a living object, which the line above has
    // made sure of.
    if (const Property* property = named(objectProperties, key)) return call.give(property->get(call.object(1)));
    if (const Function* method = named(objectMethods, key)) return method->push(call.lua);
    throw std::runtime_error("the object " + nameOf(call) + " has no field or method \"" + key + '"');
}

void write(Call& call) {
    const std::string key = call.text(2);
    if (Component* component = asComponent(call)) {
        // Handled apart from the type's described fields, just as in reading.
        if (key == "enabled") return component->setEnabled(call.value(assigned).flag());
        return component->typeInfo().set(*component, key, call.value(assigned), {call.engine, &component->object()});
    }
    const Property* property = named(objectProperties, key);
    // The tests run from left to right, so a null property is never followed. A destroyed object,
    // an unknown name and a read-only property such as path all end in the same error.
    if (!call.entity(1) || !property || !property->set)
        throw std::runtime_error("cannot set \"" + key + "\" of " + nameOf(call));
    property->set(call.object(1), call);
}

}  // namespace

std::span<const Function> entityFunctions() {
    // Static, because the returned span only points to the array. These are the names of Lua's
    // metamethods: indexing an entity leads to read, assigning to its field leads to write, and
    // tostring gives the name used in errors.
    static const Function functions[] = {
        {"__index", read},
        {"__newindex", write},
        {"__tostring", [](Call& call) { call.give(Value(nameOf(call))); }},
    };
    return functions;
}

}  // namespace kb
