#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace kb {

/// Something wrong in a content file or a script. The message starts with the file and line when they are known.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Data whose type is known only at run time: a piece of a content file, or an argument of a call by name.
class Value {
public:
    enum class Kind { None, Bool, Number, Text, List, Map, Entity };

    Value();
    explicit Value(bool flag);
    explicit Value(double number);
    explicit Value(std::string text);
    explicit Value(const char* text) : Value(std::string(text)) {}
    explicit Value(Ref<Entity> entity);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value list(std::vector<Value> items = {});
    static Value map();
    /// Unquoted text as content files read it: none, true, false, a number, or else text.
    static Value scalar(std::string_view text);

    Kind kind() const { return kind_; }
    bool is(Kind kind) const { return kind_ == kind; }
    bool isNone() const { return kind_ == Kind::None; }

    // Each of these fails on a value of another kind.
    bool flag() const;
    double number() const;
    int integer() const;
    std::string text() const;  ///< A number or a flag is spelt out.
    const Ref<Entity>& entity() const;
    const std::vector<Value>& items() const;
    std::vector<Value>& items();
    /// A map's entries in the file's order; each knows its `key`. None counts as an empty map.
    const std::vector<Value>& entries() const;
    std::vector<Value>& entries();

    const std::string& key() const { return key_; }
    const Value* find(std::string_view key) const;
    const Value& at(std::string_view key) const;  ///< Fails when the entry is missing.
    Value& set(std::string key, Value value);     ///< Adds an entry to a map and returns the map.
    /// Fails on an entry whose key is not one of these.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    const std::string* file() const { return file_.get(); }
    void locate(std::shared_ptr<const std::string> file, int line);
    void locateAs(const Value& other) { locate(other.file_, other.line_); }
    /// Throws a `ContentError` that says where the value was written.
    [[noreturn]] void fail(const std::string& problem) const;
    /// Fails with "expected <what>, found <this>".
    [[noreturn]] void expected(std::string_view what) const;

private:
    Kind kind_ = Kind::None;
    int line_ = 0;
    double number_ = 0;
    std::string text_, key_;
    std::vector<Value> items_;
    Ref<Entity> entity_;
    std::shared_ptr<const std::string> file_;
};

}  // namespace kb
