/*
 * Stores a value next to a kind tag that says which member holds it. Flags share the number's
 * storage and maps share the list's vector, where each map entry carries its own key. The typed
 * readers check the kind first and go through `expected` to `fail`, which throws with the place
 * that `locate` recorded.
 */
#include "platform/core/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace kb {

Value::Value() = default;
Value::Value(bool flag) : kind_(Kind::Bool), number_(flag ? 1 : 0) {}
Value::Value(double number) : kind_(Kind::Number), number_(number) {}
Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(Ref<Entity> entity) : kind_(Kind::Entity), entity_(std::move(entity)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::list(std::vector<Value> items) {
    Value value;
    value.kind_ = Kind::List;
    value.items_ = std::move(items);
    return value;
}

Value Value::map() {
    Value value;
    value.kind_ = Kind::Map;
    return value;
}

Value Value::scalar(std::string_view text) {
    constexpr double endless = std::numeric_limits<double>::infinity();
    if (text.empty() || text == "none") return {};
    if (text == "true" || text == "false") return Value(text == "true");
    if (text == ".inf" || text == "-.inf") return Value(text == ".inf" ? endless : -endless);

    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must parse, so "12px" stays text. `from_chars` also accepts "inf" and "nan",
    // which `isfinite` turns back into text.
    return error == std::errc() && stop == end && std::isfinite(number) ? Value(number) : Value(std::string(text));
}

bool Value::flag() const {
    if (!is(Kind::Bool)) expected("true or false");
    return number_ != 0;
}

double Value::number() const {
    if (!is(Kind::Number)) expected("a number");
    return number_;
}

int Value::integer() const {
    const bool whole = is(Kind::Number) && number_ == std::trunc(number_);
    // Infinity equals its own truncation and is caught only here; NaN already failed above. The
    // limit is symmetric, so -2147483648 is refused too.
    if (!whole || std::abs(number_) > std::numeric_limits<int>::max()) expected("a whole number");
    return static_cast<int>(number_);
}

std::string Value::text() const {
    if (is(Kind::Bool)) return flag() ? "true" : "false";
    if (is(Kind::Number)) {
        // The shortest form that reads back as the same double takes at most 24 characters, so it
        // fits.
        std::array<char, 32> digits{};
        return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number_).ptr};
    }
    if (!is(Kind::Text)) expected("a text");
    return text_;
}

const Ref<Entity>& Value::entity() const {
    if (!is(Kind::Entity)) expected("an object or a component");
    return entity_;
}

const std::vector<Value>& Value::items() const {
    if (!is(Kind::List)) expected("a list");
    return items_;
}

std::vector<Value>& Value::items() {
    // Called for its kind check alone, which throws on anything but a list.
    std::as_const(*this).items();
    return items_;
}

const std::vector<Value>& Value::entries() const {
    if (!is(Kind::Map) && !isNone()) expected("a map");
    return items_;
}

std::vector<Value>& Value::entries() {
    std::as_const(*this).entries();
    return items_;
}

const Value* Value::find(std::string_view key) const {
    // The first match wins, since `set` appends without looking for duplicates. The pointer found
    // may dangle once another entry is added.
    const auto found = std::ranges::find(entries(), key, &Value::key_);
    return found == items_.end() ? nullptr : &*found;
}

const Value& Value::at(std::string_view key) const {
    const Value* entry = find(key);
    if (!entry) fail("expected an entry \"" + std::string(key) + '"');
    return *entry;
}

Value& Value::set(std::string key, Value value) {
    value.key_ = std::move(key);
    // Runs while the old kind still stands: none passes and becomes a map below, while a list or a
    // number throws unchanged.
    entries().push_back(std::move(value));
    kind_ = Kind::Map;
    return *this;
}

void Value::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Value& entry : entries()) {
        if (std::ranges::find(keys, entry.key_) != keys.end()) continue;
        std::string problem = "unknown key \"" + entry.key_ + "\"; expected one of:";
        for (const std::string_view key : keys) problem.append(" ").append(key);
        // Fails on the entry, not the map, so the message carries the entry's own line.
        entry.fail(problem);
    }
}

void Value::locate(std::shared_ptr<const std::string> file, int line) {
    file_ = std::move(file);
    line_ = line;
}

void Value::fail(const std::string& problem) const {
    throw ContentError(file_ ? *file_ + ':' + std::to_string(line_) + ": " + problem : problem);
}

void Value::expected(std::string_view what) const {
    const auto found = [this]() -> std::string {
        switch (kind_) {
            case Kind::None: return "nothing";
            case Kind::List: return "a list of " + std::to_string(items_.size());
            case Kind::Map: return "a map";
            case Kind::Entity: return "a reference";
            // Only flags, numbers and texts may get here. For another kind `text` would call
            // `expected` again, without end.
            default: return '"' + text() + '"';
        }
    };
    // A text "fast" under the key "speed" read as a number gives: expected a number for "speed",
    // found "fast".
    fail("expected " + std::string(what) + (key_.empty() ? "" : " for \"" + key_ + '"') + ", found " + found());
}

}  // namespace kb
