/*
 * Builds one tree of values from yaml-cpp's parser events. Lists and maps still being read wait on
 * a stack; a finished value goes into the one on top, or becomes the result when the stack is
 * empty. A running count, in which an alias weighs as much as what it names, bounds the size of
 * the tree. Parser errors are reported the same way as the builder's own, through a value that
 * carries file and line.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <optional>
#include <sstream>

#include "platform/content/content.h"

namespace kb {
namespace {

// Aliases can make a small file stand for a huge or very deep tree.
constexpr std::size_t mostValues = 500'000;
constexpr std::size_t deepestValue = 200;

/// Builds a `Value` from the parser's events.
class ValueBuilder final : public YAML::EventHandler {
public:
    explicit ValueBuilder(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

    Value result;

    Value located(Value value, const YAML::Mark& mark) const {
        // The parser counts lines from 0, people from 1.
        value.locate(file_, mark.line + 1);
        return value;
    }

private:
    /// A list or map that is still being read.
    struct Open {
        Value value;
        YAML::anchor_t anchor;
        // The running count before this container was added, so that the difference at its end
        // covers the container and all it holds.
        std::size_t countBefore;
        std::optional<Value> key;
    };
    struct Anchored {
        Value value;
        std::size_t count;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { finish(located({}, mark), anchor, count_++); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // A quoted scalar arrives with the tag "!", so "12" in quotes stays text while a plain 12
        // goes through Value::scalar. Keys stay text too, since entries are stored and found by
        // text.
        const bool literal = tag == "!" || awaitsKey();
        finish(located(literal ? Value(text) : Value::scalar(text), mark), anchor, count_++);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchored_.find(anchor);
        // An anchor is recorded only when its value is finished, so an alias inside that value
        // finds nothing here.
        if (found == anchored_.end()) located({}, mark).fail("an alias cannot stand inside what it names");
        // For &a [1, 2] the count is 3, the list and its two scalars, so each *a adds 3.
        count_ += found->second.count;
        finish(found->second.value, YAML::NullAnchor, 0);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        begin(located(Value::list(), mark), anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        begin(located(Value::map(), mark), anchor);
    }
    void OnSequenceEnd() override { end(); }
    void OnMapEnd() override { end(); }

    bool awaitsKey() const { return !open_.empty() && open_.back().value.is(Value::Kind::Map) && !open_.back().key; }

    void begin(Value value, YAML::anchor_t anchor) {
        if (open_.size() > deepestValue) value.fail("nested too deeply");
        open_.push_back({std::move(value), anchor, count_++});
    }

    void end() {
        Open closed = std::move(open_.back());
        // Popped before finish runs, which must find the parent on top.
        open_.pop_back();
        finish(std::move(closed.value), closed.anchor, closed.countBefore);
    }

    void finish(Value value, YAML::anchor_t anchor, std::size_t countBefore) {
        if (count_ > mostValues) value.fail("too many values in one file");
        if (anchor != YAML::NullAnchor) anchored_[anchor] = {value, count_ - countBefore};

        if (open_.empty()) {
            result = std::move(value);
        } else if (Open& outer = open_.back(); outer.value.is(Value::Kind::List)) {
            outer.value.items().push_back(std::move(value));
        } else if (!outer.key) {
            if (outer.value.find(value.text())) value.fail("the key \"" + value.text() + "\" is given twice");
            outer.key = std::move(value);
        } else {
            value.locateAs(*outer.key);
            outer.value.set(outer.key->text(), std::move(value));
            // Cleared last, as both lines above read the key; the next value is then taken as a
            // key again.
            outer.key.reset();
        }
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Anchored> anchored_;
    std::size_t count_ = 0;
};

}  // namespace

Value parseYaml(const std::string& text, const std::string& file) {
    ValueBuilder builder(file);
    builder.result = builder.located({}, {});
    try {
        std::istringstream stream(text);
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.located({}, error.mark).fail(error.msg);
    }
    return std::move(builder.result);
}

}  // namespace kb
