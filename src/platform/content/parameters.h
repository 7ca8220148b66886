#pragma once

#include <map>

#include "platform/core/value.h"

namespace kb {

/// The values that the `$names` in one use of a content file stand for.
class Parameters {
public:
    /// Names that `given` lacks are looked for in `inherited`, if there is one, and then among the defaults.
    explicit Parameters(const Value& given = {}, Parameters* inherited = nullptr);

    /// A default may use the names before it.
    void addDefaults(const Value& defaults);
    /// The value with its names replaced, at any depth.
    Value apply(const Value& value);
    /// Fails on a given value that nothing has asked for.
    void checkAllUsed() const;

private:
    struct Parameter {
        Value value;
        bool used;
    };

    const Value* find(const std::string& name);
    const Value& at(const std::string& name, const Value& where);
    Value applyToText(const Value& value);

    std::map<std::string, Parameter> values_;
    Parameters* inherited_;
};

}  // namespace kb
