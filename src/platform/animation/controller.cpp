/*
 * Builds a controller from its definition and tells whether a transition applies. States are read
 * first, since transitions name them and keep only their indices. Parameters are not declared but
 * come into being as conditions and triggers mention them. Their values are held outside and
 * passed in as a span indexed like `parameters`, so testing a transition changes nothing here. The
 * codec at the end reads a controller from an inline map or through the content cache.
 */
#include "platform/animation/controller.h"

#include <sstream>

#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/scene/codec.h"

namespace kb {
namespace {

/// The items of an entry that may be a list, a single item or left out.
std::span<const Value> oneOrMany(const Value* value) {
    if (!value) return {};
    return value->is(Value::Kind::List) ? std::span(value->items()) : std::span(value, 1);
}

}  // namespace

bool Controller::Transition::applies(int state, bool ended, std::span<const float> values) const {
    // Without `from`, a transition leads on from any state, but one without a trigger must not
    // lead to the state it is in: a condition that stays true would otherwise start that state
    // again and again. A set trigger may restart the current state.
    const bool leadsOn = from.empty() ? to != state || trigger >= 0 : std::ranges::count(from, state) > 0;
    if (!leadsOn || (trigger >= 0 && values[trigger] == 0)) return false;
    if (trigger < 0 && conditions.empty()) return ended;
    return std::ranges::all_of(conditions, [&](const Condition& condition) {
        return values[condition.parameter] > condition.above && values[condition.parameter] < condition.below;
    });
}

Controller::Controller(std::string controllerName, const Value& definition, const Reader& reader)
    : name(std::move(controllerName)) {
    definition.allowOnly({"fade", "states", "transitions"});
    if (const Value* seconds = definition.find("fade")) fade = decode<float>(*seconds, reader);
    for (const Value& entry : definition.at("states").entries()) states.push_back(readState(entry, reader));
    if (states.empty()) definition.at("states").expected("at least one state");
    for (const Value& item : oneOrMany(definition.find("transitions"))) transitions.push_back(readTransition(item));
}

int Controller::findState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int Controller::findParameter(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

Controller::State Controller::readState(const Value& entry, const Reader& reader) const {
    State state{entry.key()};
    const Value* clip = entry.is(Value::Kind::Map) ? entry.find("clip") : nullptr;
    if (clip) {
        entry.allowOnly({"clip", "speed"});
        if (const Value* speed = entry.find("speed")) state.speed = decode<float>(*speed, reader);
    } else {
        clip = &entry;
    }
    // Text is first looked up among the states read so far, so a later state can share an earlier
    // one's clip at its own speed; only then is it read as a clip itself.
    const int earlier = clip->is(Value::Kind::Text) ? findState(clip->text()) : -1;
    state.clip = earlier >= 0 ? states[earlier].clip : decode<ClipPtr>(*clip, reader);
    if (!state.clip) clip->expected("a clip");
    return state;
}

Controller::Transition Controller::readTransition(const Value& value) {
    value.allowOnly({"from", "to", "when", "trigger"});
    Transition transition;
    transition.to = stateNamed(value.at("to"));
    for (const Value& state : oneOrMany(value.find("from"))) transition.from.push_back(stateNamed(state));
    for (const Value& test : oneOrMany(value.find("when"))) transition.conditions.push_back(readCondition(test));
    if (const Value* trigger = value.find("trigger")) transition.trigger = addParameter(trigger->text());
    return transition;
}

Controller::Condition Controller::readCondition(const Value& value) {
    std::istringstream text(value.text());
    std::vector<std::string> words;
    for (std::string word; text >> word;) words.push_back(word);

    // A lone word holding an operator, such as "a<1", is refused rather than taken as a
    // parameter's name, so the spaces are required.
    if (words.size() == 1 && words[0].find_first_of("<>=!") == std::string::npos)
        return {.parameter = addParameter(words[0]), .above = 0.5F};
    if (words.size() == 2 && words[0] == "not") return {.parameter = addParameter(words[1]), .below = 0.5F};
    if (words.size() != 3 || (words[1] != "<" && words[1] != ">") || !Value::scalar(words[2]).is(Value::Kind::Number))
        value.expected(R"(a condition such as "a", "not a", "a < 1" or "a > 1")");
    // The bound that is not given stays infinite: "a > 1" sets above = 1, which 1 itself fails and
    // 1.5 passes.
    Condition condition{addParameter(words[0])};
    (words[1] == "<" ? condition.below : condition.above) = static_cast<float>(Value::scalar(words[2]).number());
    return condition;
}

int Controller::stateNamed(const Value& value) const {
    const int state = findState(value.text());
    if (state < 0) value.expected("one of the controller's states");
    return state;
}

// Gives the same index for a name however often it is mentioned; names are only appended, so
// indices handed out before stay valid.
int Controller::addParameter(const std::string& parameter) {
    if (findParameter(parameter) < 0) parameters.push_back(parameter);
    return findParameter(parameter);
}

template <>
void PlainCodec<ControllerPtr>::read(ControllerPtr& out, const Value& value, const Reader& reader) {
    if (value.isNone()) {
        out = nullptr;
    } else if (value.is(Value::Kind::Map)) {
        // An inline controller is built anew on each read, whereas one from a file goes through
        // the cache by its path.
        out = std::make_shared<Controller>(value.key(), value, reader);
    } else {
        Content& content = reader.engine.content();
        const std::string path = content.locate(value, "animations", {".yaml"});
        const auto load = [&] { return std::make_shared<Controller>(value.text(), content.document(path), reader); };
        out = content.cached<Controller>(path, load);
    }
}

template <>
Value PlainCodec<ControllerPtr>::write(const ControllerPtr& in) {
    return in ? Value(in->name) : Value();
}

}  // namespace kb
