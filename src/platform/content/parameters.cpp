/*
 * Replaces $names in content values by what they stand for. Each set of parameters may rest on an
 * inherited one, and a lookup goes through the whole chain, marking what it meets as used.
 * Defaults fill in only names still unknown after that. Once the extending is done, the marks show
 * which given values nobody asked for.
 */
#include "platform/content/parameters.h"

namespace kb {
namespace {

// Parameters made of parameters can make a few lines stand for more than memory holds.
constexpr std::size_t bulkiestParameter = 50'000;

/// Values and letters.
std::size_t bulkOf(const Value& value) {
    if (value.is(Value::Kind::Text)) return 1 + value.text().size();
    if (!value.is(Value::Kind::List) && !value.is(Value::Kind::Map)) return 1;
    // A list or map costs 1 plus its parts: ["ab", 7] comes to 1 + 3 + 1 = 5.
    std::size_t bulk = 1;
    for (const Value& part : value.is(Value::Kind::List) ? value.items() : value.entries()) bulk += bulkOf(part);
    return bulk;
}

}  // namespace

Parameters::Parameters(const Value& given, Parameters* inherited) : inherited_(inherited) {
    for (const Value& entry : given.entries()) values_[entry.key()] = {entry, false};
}

void Parameters::addDefaults(const Value& defaults) {
    for (const Value& entry : defaults.entries()) {
        // Replaced at once, so a default sees just the names known by then. It starts out as used,
        // since leaving a default unused is no mistake.
        if (!find(entry.key())) values_[entry.key()] = {apply(entry), true};
    }
}

void Parameters::checkAllUsed() const {
    for (const auto& [name, parameter] : values_) {
        if (!parameter.used) parameter.value.fail("nothing that is extended here uses $" + name);
    }
}

const Value* Parameters::find(const std::string& name) {
    // The outer sets are asked even when this one has the name and wins. Their value then counts
    // as used too, and is not reported merely for being overridden.
    const Value* outer = inherited_ ? inherited_->find(name) : nullptr;
    const auto own = values_.find(name);
    if (own == values_.end()) return outer;
    own->second.used = true;
    return &own->second.value;
}

const Value& Parameters::at(const std::string& name, const Value& where) {
    const Value* found = find(name);
    if (!found) where.fail("expected a value for $" + name + " in `with` or `params`");
    // Measured before the value is copied into the result, so that growth is stopped at the step
    // that would multiply it.
    if (bulkOf(*found) > bulkiestParameter) where.fail("$" + name + " stands for too much");
    return *found;
}

Value Parameters::apply(const Value& value) {
    if (value.is(Value::Kind::Text)) return applyToText(value);
    if (!value.is(Value::Kind::List) && !value.is(Value::Kind::Map)) return value;

    Value applied = value.is(Value::Kind::List) ? Value::list() : Value::map();
    applied.locateAs(value);
    if (value.is(Value::Kind::List)) {
        for (const Value& item : value.items()) applied.items().push_back(apply(item));
    } else {
        // Names are replaced in the values of a map, not in its keys.
        for (const Value& entry : value.entries()) applied.set(entry.key(), apply(entry));
    }
    return applied;
}

Value Parameters::applyToText(const Value& value) {
    std::string text = value.text();
    if (text.find('$') == std::string::npos) return value;
    // A text that is nothing but $name becomes the value itself, which may be a list or a map.
    // Inside a longer text just the ${name} form counts, so "a$b" stays as it is.
    if (text[0] == '$' && text.size() > 1 && text[1] != '{') return at(text.substr(1), value);

    for (std::size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) value.expected("a } after the name");
        const std::string piece = at(text.substr(open + 2, close - open - 2), value).text();
        text.replace(open, close - open + 1, piece);
        // Skips the inserted piece, so a "${" within it is not replaced again. With x as "12",
        // "a${x}b" becomes "a12b" and the search goes on at the b.
        open += piece.size();
    }
    Value applied(std::move(text));
    applied.locateAs(value);
    return applied;
}

}  // namespace kb
