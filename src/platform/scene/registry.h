#pragma once

#include <initializer_list>

#include "platform/scene/type.h"

namespace kb {

/// The classes of component that an engine knows, by name.
class Registry {
public:
    /// Starts with the platform's own components.
    Registry();
    Registry(Registry&&) noexcept;
    ~Registry();

    /// A class without a `describe` of its own gets that of its base class, if there is one.
    template <class T>
    Registry& add(std::string_view name) {
        TypeInfo& info = open(name, &ComponentKind::of<T>());
        info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        if constexpr (requires { &T::describe; }) {
            T sample;
            describe(&T::describe, info, sample);
        }
        return *this;
    }

    /// Components without behaviour: they can stand on objects and be looked for by name.
    Registry& addInert(std::initializer_list<std::string_view> names);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(const ComponentKind& kind) const;
    /// In order of name.
    std::vector<const TypeInfo*> types() const;

private:
    struct Tables;

    template <class Described, class T>
    static void describe(void (*function)(Type<Described>&), TypeInfo& info, T& sample) {
        Type<Described> type(info, sample, static_cast<Component*>(&sample));
        function(type);
    }

    TypeInfo& open(std::string_view name, const ComponentKind* kind);

    std::unique_ptr<Tables> tables_;
};

}  // namespace kb
