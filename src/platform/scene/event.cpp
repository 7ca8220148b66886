/*
 * Parses, stores and makes the calls that an event triggers. A call either comes from content, as
 * text naming a target and an action, or from code, as a function tied to a listening component.
 * Parsing resolves the target, the member and any written argument once, so raising only has to
 * pass on a value. Whether a call holds a function tells the two sorts apart when an event is
 * reloaded, copied or loses a listener.
 */
#include "platform/scene/event.h"

#include <sstream>

#include "platform/engine.h"
#include "platform/scene/codec.h"
#include "platform/scene/scene.h"

namespace kb {
namespace {

/// A plain value, or a flat list of them such as the vector `[1, 0]`.
Value parseArgument(const std::string& text) {
    // Without both brackets the text is one scalar. "[1, 0]" loses its brackets and is split at
    // the comma, and the space before 0 is skipped.
    if (!text.starts_with('[') || !text.ends_with(']')) return Value::scalar(text);
    Value list = Value::list();
    std::istringstream items(text.substr(1, text.size() - 2));
    for (std::string item; std::getline(items >> std::ws, item, ',');) list.items().push_back(Value::scalar(item));
    return list;
}

}  // namespace

void Event::raise() const {
    raise(Value());
}

void Event::raise(const Value& value) const {
    for (const Call& call : std::vector(calls_)) {  // A copy, since a call may change the list.
        // The reference is tested just before each call, since an earlier call may have ended this
        // target.
        if (call.target) call.make(value);
    }
}

void Event::listen(Component& listener, std::function<void()> function) {
    calls_.push_back({.target = &listener, .function = std::move(function)});
}

void Event::forget(const Component& listener) {
    // Calls from content that target the same component stay, as they hold no function.
    std::erase_if(calls_, [&](const Call& call) { return call.function && call.target == &listener; });
}

Event::Call Event::Call::parse(const Value& text, const Reader& reader) {
    const std::string whole = text.text();
    const std::string head = whole.substr(0, whole.find('('));
    // Searching backwards lets the path contain colons, and searching only the head ignores those
    // in the argument.
    const std::size_t colon = head.rfind(':');
    if (colon == std::string::npos || (head != whole && !whole.ends_with(')'))) {
        text.expected("a call such as path:Class.method or path:setActive(true)");
    }

    Call call;
    // Two characters more than the head are just the empty brackets. For "a:B.c(5)" the sizes are
    // 8 and 5, so there is an argument, one character long; for "a:B.c()" they are 7 and 5, so
    // there is none and the raised value is passed instead.
    call.hasArgument = whole.size() > head.size() + 2;
    if (call.hasArgument) call.argument = parseArgument(whole.substr(head.size() + 1, whole.size() - head.size() - 2));
    call.argument.locateAs(text);

    Object& object = reader.follow(head.substr(0, colon), text);
    const std::string action = head.substr(colon + 1);
    const std::size_t dot = action.find('.');
    // Without a dot the action is one of the object's own, and the method, field and function all
    // stay unset, which is how `make` recognises it.
    if (dot == std::string::npos) {
        if (action != "setActive" && action != "toggle" && action != "destroy") {
            text.expected("Class.method, setActive, toggle or destroy after the colon");
        }
        if (action == "setActive" && call.hasArgument) call.argument.flag();
        call.target = &object;
        call.name = action;
        return call;
    }

    Component& component = reader.componentOf(object, action.substr(0, dot), text);
    const TypeInfo& type = component.typeInfo();
    call.target = &component;
    call.name = action.substr(dot + 1);
    call.method = type.method(call.name);
    // A method wins over a field of the same name.
    call.field = call.method ? nullptr : type.field(call.name);
    if (!call.method && !call.field) type.failMethod(text, call.name);
    // An event has one value to give, so methods with more parameters are refused, as is a written
    // argument for a method that takes none. One parameter without a written argument is fine: it
    // gets the raised value.
    if (call.method && (call.method->arity > 1 || (call.hasArgument && call.method->arity == 0))) {
        text.fail(action + " takes " + std::to_string(call.method->arity) + " arguments");
    }
    if (call.hasArgument)
        call.argument =
            call.method ? call.method->bind(call.argument, reader) : call.field->bind(call.argument, reader);
    return call;
}

void Event::Call::make(const Value& raised) const {
    // An argument written in the content wins over the value the event was raised with.
    const Value& given = hasArgument ? argument : raised;
    if (!method && !field && !function) {
        auto& object = static_cast<Object&>(*target);
        if (name == "destroy") {
            object.destroy();
        } else {
            // Toggling ignores the value. For setActive only a false flag deactivates: none, a
            // number or text activates the object.
            object.setActive(name == "toggle" ? !object.activeSelf() : !given.is(Value::Kind::Bool) || given.flag());
        }
        return;
    }

    auto& component = static_cast<Component&>(*target);
    // The raised value is read from the point of view of the target's object, not of the object
    // that raised the event.
    const Reader reader{component.engine(), &component.object()};
    try {
        component.scene().guard(component, [&] {
            if (function) function();
            // The arity is 0 or 1 here, so the method sees either no arguments or just the given
            // one.
            if (method) method->call(&component, {&given, method->arity}, reader);
            if (field) field->set(&component, given, reader);
        });
    } catch (const ContentError& error) {
        // The error ends only this call; the remaining calls of the event are still made.
        component.log().error("{}.{}: {}", component.typeInfo().name, name, error.what());
    }
}

void Codec<Event>::read(Event& out, const Value& value, const Reader& reader) {
    // Reading replaces the calls that came from content and keeps the listeners added by code.
    std::erase_if(out.calls_, [](const Event::Call& call) { return !call.function; });
    const auto add = [&](const auto& self, const Value& calls) -> void {
        if (calls.is(Value::Kind::List)) {
            // The lambda receives itself in order to recurse, so nested lists end up as one flat
            // row of calls.
            for (const Value& item : calls.items()) self(self, item);
        } else if (!calls.isNone()) {
            out.calls_.push_back(Event::Call::parse(calls, reader));
        }
    };
    add(add, value);
}

Value Codec<Event>::write(const Event& in) {
    // Only the names of the actions are written. Without a path and colon, `read` would not accept
    // them as calls.
    Value names = Value::list();
    for (const Event::Call& call : in.calls_) names.items().emplace_back(call.name);
    return names;
}

void Codec<Event>::redirect(Event& event) {
    // A copied event drops the functions, since what they captured cannot be pointed at the twins.
    std::erase_if(event.calls_, [](const Event::Call& call) { return static_cast<bool>(call.function); });
    for (Event::Call& call : event.calls_) {
        kb::redirect(call.target);
        // An argument that refers to an entity needs its twin as well, so it is unpacked,
        // redirected and wrapped again.
        if (!call.argument.is(Value::Kind::Entity)) continue;
        Ref<Entity> argument = call.argument.entity();
        kb::redirect(argument);
        call.argument = Value(argument);
    }
}

}  // namespace kb
