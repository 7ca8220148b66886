/*
 * Chooses at compile time how a field's type is read, written and, after copying, redirected.
 * Decoding and encoding go through the codec of the type, and the codecs for lists and optionals
 * pass each element on to its own, so nested types combine freely. Types that hold references add
 * a redirect step, which containers forward and other types skip.
 */
#pragma once

#include <array>
#include <optional>

#include "platform/core/curve.h"
#include "platform/scene/codec_fwd.h"
#include "platform/scene/object.h"
#include "platform/scene/type_info.h"

namespace kb {

KB_DECLARE_CODEC(bool);
KB_DECLARE_CODEC(int);
KB_DECLARE_CODEC(float);
KB_DECLARE_CODEC(std::string);
KB_DECLARE_CODEC(Vec2);
KB_DECLARE_CODEC(Vec3);
KB_DECLARE_CODEC(Int2);
KB_DECLARE_CODEC(Region);
KB_DECLARE_CODEC(Color);
KB_DECLARE_CODEC(Curve);
KB_DECLARE_CODEC(Gradient);
KB_DECLARE_CODEC(Layer);
KB_DECLARE_CODEC(LayerMask);
KB_DECLARE_CODEC(Template);

template <class T>
T decode(const Value& value, const Reader& reader) {
    // Parts that the value leaves out keep what `T{}` gives them, whereas a direct `read` leaves
    // what the field held.
    T out{};
    Codec<T>::read(out, value, reader);
    return out;
}

template <class T>
Value encode(const T& in) {
    return Codec<T>::write(in);
}

template <class T>
void redirect(T& copied) {
    // A codec without `redirect` makes this do nothing, so containers can call it for elements of
    // any type.
    if constexpr (requires { Codec<T>::redirect(copied); }) Codec<T>::redirect(copied);
}

int readEnum(const Value& value, std::string_view names);
Value writeEnum(int index, std::string_view names);

/// An enumeration that counts from 0 and has, next to it, `constexpr auto enumNames(E) { return "first second"; }`.
template <class E>
requires requires {
    enumNames(E{});
}
struct Codec<E> {
    static void read(E& out, const Value& value, const Reader&) {
        out = static_cast<E>(readEnum(value, enumNames(E{})));
    }
    static Value write(E in) { return writeEnum(static_cast<int>(in), enumNames(E{})); }
};

template <class T>
struct Codec<Ref<T>> {
    static void read(Ref<T>& out, const Value& value, const Reader& reader) {
        if constexpr (std::same_as<T, Object>) {
            out = reader.object(value);
        } else {
            // The downcast relies on the reader having been asked for a component of just this
            // kind.
            out = static_cast<T*>(reader.component(value, ComponentKind::of<T>()));
        }
    }
    static Value write(const Ref<T>& in) { return in ? Value(Ref<Entity>(in.entity())) : Value(); }
    static void redirect(Ref<T>& ref) {
        // A target that was copied along has a twin, and the reference moves to it. A target
        // without one stays shared with the original.
        if (ref && ref.entity()->twin()) ref = static_cast<T*>(ref.entity()->twin());
    }
};

/// What lists of fixed and of any length share.
template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void read(List& out, const Value& value, const Reader& reader) {
        const std::vector<Value>& items = value.items();
        // Only a list of variable length has `clear`. It takes the size of the input and starts
        // from fresh items, so the size check below can fail only for a fixed array.
        if constexpr (requires { out.clear(); }) out.assign(items.size(), Item{});
        if (items.size() != out.size()) value.expected("a list of " + std::to_string(out.size()));
        for (std::size_t i = 0; i < items.size(); ++i) Codec<Item>::read(out[i], items[i], reader);
    }
    static Value write(const List& in) {
        Value list = Value::list();
        for (const Item& item : in) list.items().push_back(encode(item));
        return list;
    }
    static void redirect(List& list) {
        // The qualified name is needed, because the member function hides the free one.
        for (Item& item : list) kb::redirect(item);
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T, std::size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {};

template <class T>
struct Codec<std::optional<T>> {
    static void read(std::optional<T>& out, const Value& value, const Reader& reader) {
        // None empties the optional; anything else replaces its content with a freshly decoded
        // value.
        out = value.isNone() ? std::nullopt : std::optional(decode<T>(value, reader));
    }
    static Value write(const std::optional<T>& in) { return in ? encode(*in) : Value(); }
    static void redirect(std::optional<T>& maybe) {
        if (maybe) kb::redirect(*maybe);
    }
};

}  // namespace kb
