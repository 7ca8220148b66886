#pragma once

#include <span>

#include "platform/animation/animator.h"

namespace kb {

class Controller {
public:
    struct State {
        std::string name;
        ClipPtr clip;
        float speed = 1;
    };
    /// Holds while a parameter lies strictly between two bounds. A bool is 0 or 1.
    struct Condition {
        int parameter;
        float above = -infinity, below = infinity;
    };
    /// One with neither a trigger nor a condition is taken at the end of the clip.
    struct Transition {
        std::vector<int> from;  ///< Empty for any state.
        int to = 0;
        int trigger = -1;  ///< A parameter, which taking the transition clears.
        std::vector<Condition> conditions;

        bool applies(int state, bool ended, std::span<const float> values) const;
    };

    std::string name;
    float fade = 0.1F;          ///< Seconds.
    std::vector<State> states;  ///< At least one.
    std::vector<std::string> parameters;
    std::vector<Transition> transitions;

    Controller(std::string controllerName, const Value& definition, const Reader& reader);

    // Both give -1 for an unknown name.
    int findState(std::string_view stateName) const;
    int findParameter(std::string_view parameter) const;

private:
    State readState(const Value& entry, const Reader& reader) const;
    Transition readTransition(const Value& value);
    Condition readCondition(const Value& value);
    int stateNamed(const Value& value) const;
    int addParameter(const std::string& parameter);
};

}  // namespace kb
