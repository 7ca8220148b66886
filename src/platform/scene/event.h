#pragma once

#include <functional>
#include <vector>

#include "platform/core/value.h"
#include "platform/scene/codec_fwd.h"

namespace kb {

class Component;
class Field;
class Method;

/// A list of calls, bound in content or added by components. Calls on destroyed targets are skipped.
class Event {
public:
    void raise() const;
    /// Hands the value to each bound method that takes an argument and was bound without one.
    void raise(const Value& value) const;

    /// Calls the function for as long as the listener exists. A copy of the event's object does not inherit it.
    void listen(Component& listener, std::function<void()> function);
    void forget(const Component& listener);
    bool empty() const { return calls_.empty(); }

private:
    friend struct Codec<Event>;

    /// One of `method`, `field` and `function` is set; none for an object's own `setActive` and `destroy`.
    struct Call {
        Ref<Entity> target;
        std::string name;
        Value argument;
        bool hasArgument = false;
        const Method* method = nullptr;
        const Field* field = nullptr;
        std::function<void()> function;

        static Call parse(const Value& text, const Reader& reader);
        void make(const Value& raised) const;
    };

    std::vector<Call> calls_;
};

template <>
struct Codec<Event> {
    static void read(Event& out, const Value& value, const Reader& reader);
    static Value write(const Event& in);
    static void redirect(Event& event);
};

}  // namespace kb
