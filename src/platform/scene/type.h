/*
 * Turns a class's describe function into entries through which its fields can be read, written and
 * copied, and its methods called, on an owner known only as a void pointer. Type runs describe on
 * a sample object, measures where each member lies in it, and adds an entry with that offset to
 * the TypeInfo. The entries convert between members and Value through Codec. The Codec at the end
 * describes plain records in the same way, so a record can itself be the type of a field.
 */
#pragma once

#include "platform/scene/codec.h"
#include "platform/scene/component.h"

namespace kb {
namespace detail {

// Nothing is checked here: owner must point to the same part of the object that offsets were
// measured from, which is the Component for components and the record itself for records. A member
// 24 bytes on in the sample is then 24 bytes on in every owner.
template <class T>
T& at(void* owner, std::ptrdiff_t offset) {
    return *reinterpret_cast<T*>(static_cast<char*>(owner) + offset);
}

// Resolves a value ahead of its use. Only an entity is kept in its resolved form; anything else
// comes back as it was, because the round trip of a record that names a few keys could fill in
// those left out.
template <class T>
Value bindAs(const Value& value, const Reader& reader) {
    Value bound = encode(decode<T>(value, reader));
    return bound.is(Value::Kind::Entity) ? bound : value;
}

template <class M>
class MemberField : public Field {
public:
    void set(void* owner, const Value& value, const Reader& reader) const override {
        // Reads into the member in place, so that keys left out of a record keep what this owner
        // has.
        Codec<M>::read(at<M>(owner, offset), value, reader);
    }
    Value get(void* owner) const override { return encode(at<M>(owner, offset)); }
    Value bind(const Value& value, const Reader& reader) const override { return bindAs<M>(value, reader); }
    // The assignment yields the target, so redirect changes the copy and leaves the source alone.
    void copy(void* to, void* from) const override { redirect(at<M>(to, offset) = at<M>(from, offset)); }
};

template <class M>
class BoundedField final : public MemberField<M> {
public:
    BoundedField(int least, int most) : least_(least), most_(most) {}

    void set(void* owner, const Value& value, const Reader& reader) const override {
        MemberField<M>::set(owner, bind(value, reader), reader);
    }
    Value bind(const Value& value, const Reader& reader) const override {
        // Both limits are allowed: with 1 to 100, 1 and 100 pass while 0 and 101 do not. Written
        // as a negation so that a NaN, for which both comparisons are false, is refused too.
        if (!(value.number() >= least_ && value.number() <= most_))
            value.expected("a number from " + std::to_string(least_) + " to " + std::to_string(most_));
        return MemberField<M>::bind(value, reader);
    }

private:
    int least_, most_;
};

template <class C, class Got, class Put>
class PropertyField final : public Field {
public:
    PropertyField(Got (C::*getter)() const, void (C::*setter)(Put)) : getter_(getter), setter_(setter) {}

private:
    using M = std::remove_cvref_t<Got>;

    M read(void* owner) const { return (at<C>(owner, offset).*getter_)(); }
    void write(void* owner, M value) const { (at<C>(owner, offset).*setter_)(std::move(value)); }
    void requireSetter(const Value& value) const {
        if (!setter_) value.fail("\"" + name + "\" can only be read");
    }

    void set(void* owner, const Value& value, const Reader& reader) const override {
        requireSetter(value);
        // Starts from the current value, as a record may name only some of its keys, and the
        // setter takes the whole.
        M changed = read(owner);
        Codec<M>::read(changed, value, reader);
        write(owner, std::move(changed));
    }
    Value get(void* owner) const override { return encode(read(owner)); }
    Value bind(const Value& value, const Reader& reader) const override {
        requireSetter(value);
        return bindAs<M>(value, reader);
    }
    void copy(void* to, void* from) const override {
        // A property without a setter cannot be written, so a copy leaves it out.
        if (!setter_) return;
        M value = read(from);
        // Redirected before the write, so the setter never sees a reference that still needs it.
        redirect(value);
        write(to, std::move(value));
    }

    Got (C::*getter_)() const;
    void (C::*setter_)(Put);
};

template <class C, class Function, class... Args>
class BoundMethod final : public Method {
public:
    explicit BoundMethod(Function function) : function_(function) {}

private:
    Value call(void* owner, std::span<const Value> arguments, const Reader& reader) const override {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            const auto invoke = [&] {
                // The caller must supply at least as many arguments as the method has parameters,
                // since the index is not checked. The order in which they are decoded is not
                // fixed. Decoded values live until the call returns, so parameters taken by const
                // reference are fine.
                return (at<C>(owner, offset).*function_)(decode<Args>(arguments[I], reader)...);
            };
            if constexpr (std::is_void_v<decltype(invoke())>) {
                invoke();
                return Value();
            } else {
                return encode(invoke());
            }
        }
        (std::index_sequence_for<Args...>());
    }
    Value bind(const Value& argument, [[maybe_unused]] const Reader& reader) const override {
        // Only a method with exactly one parameter says which type the argument has to be.
        if constexpr (sizeof...(Args) == 1) return bindAs<Args...>(argument, reader);
        return argument;
    }

    Function function_;
};

}  // namespace detail

/// Takes down what `T::describe` says of a component or record.
template <class T>
class Type {
public:
    Type(TypeInfo& info, T& sample, const void* whole) : info_(info), sample_(sample), whole_(whole) {}

    /// Takes over the description of a base class.
    template <class Base>
    Type& base() {
        // Passing on the same whole keeps the base's offsets measured from the start of the full
        // object, so they fit beside those of T.
        Type<Base> inherited(info_, sample_, whole_);
        Base::describe(inherited);
        return *this;
    }

    template <class M, class C>
    Type& field(std::string_view name, M C::*member) {
        info_.add(new detail::MemberField<M>, name, offsetOf(&(sample_.*member)));
        return *this;
    }

    /// A count or size that costs time or memory, and so is refused outside its range.
    template <class M, class C>
    Type& field(std::string_view name, M C::*member, int least, int most) {
        info_.add(new detail::BoundedField<M>(least, most), name, offsetOf(&(sample_.*member)));
        return *this;
    }

    /// A field whose change must take effect. The setter is also called on templates and on copies in the making.
    template <class C, class Got, class Put>
    Type& property(std::string_view name, Got (C::*getter)() const, void (C::*setter)(Put)) {
        // Naming C converts the sample's address to the class that declares the getter, which may
        // be a base of T lying at another offset.
        info_.add(new detail::PropertyField<C, Got, Put>(getter, setter), name, offsetOf<C>(&sample_));
        return *this;
    }

    /// A value that scripts can read.
    template <class C, class Got>
    Type& property(std::string_view name, Got (C::*getter)() const) {
        // The types are spelled out because a null setter gives nothing to deduce Put from.
        return property<C, Got, Got>(name, getter, nullptr);
    }

    template <class C, class R, class... Args>
    Type& method(std::string_view name, R (C::*function)(Args...)) {
        return addMethod<C, std::remove_cvref_t<Args>...>(name, function);
    }

    template <class C, class R, class... Args>
    Type& method(std::string_view name, R (C::*function)(Args...) const) {
        return addMethod<C, std::remove_cvref_t<Args>...>(name, function);
    }

private:
    template <class C, class... Args, class Function>
    Type& addMethod(std::string_view name, Function function) {
        info_.add(new detail::BoundMethod<C, Function, Args...>(function), name, offsetOf<C>(&sample_),
                  sizeof...(Args));
        return *this;
    }

    template <class Inner>
    std::ptrdiff_t offsetOf(const Inner* inner) const {
        return reinterpret_cast<const char*>(inner) - static_cast<const char*>(whole_);
    }

    TypeInfo& info_;
    T& sample_;
    const void* whole_;
};

/// A plain record with a `describe` of its own is read from a map; keys that are left out keep their values.
template <class T>
requires(!std::derived_from<T, Entity> && requires(Type<T> & type) { T::describe(type); }) struct Codec<T> {
    static void read(T& out, const Value& value, const Reader& reader) { info().readRecord(&out, value, reader); }
    // Taken by value, which gives writeRecord an address that is not const.
    static Value write(T in) { return info().writeRecord(&in); }
    // Copies the record onto itself: each field is assigned its own value and then redirected, so
    // references inside nested records are reached as well.
    static void redirect(T& record) { info().copyFields(&record, &record); }

private:
    static const TypeInfo& info() {
        // Built once, on first use. The sample may die with the lambda, since the entries keep
        // offsets and not addresses.
        static const TypeInfo described = [] {
            TypeInfo info;
            info.name = "this record";
            T sample{};
            Type<T> type(info, sample, &sample);
            T::describe(type);
            return info;
        }();
        return described;
    }
};

}  // namespace kb
