#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"

namespace kb {

/// The text of a log line, with a `{}` for each value that follows it and `{{` and `}}` for braces. The compiler holds
/// the two against each other: a text that has not one `{}` for each value does not compile.
template <class... Values>
class LogFormat {
public:
    template <std::size_t Size>
    consteval LogFormat(const char (&text)[Size]) : text_(text, Size - 1) {
        if (fields(text_) != sizeof...(Values)) theTextHasNotOneBracePairForEachValue();
    }

    std::string_view text() const { return text_; }

private:
    static consteval std::size_t fields(std::string_view text) {
        std::size_t count = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '{' && text[at] != '}') continue;
            const char next = at + 1 < text.size() ? text[at + 1] : '\0';
            if (text[at] == '{' && next == '}') {
                ++count;
            } else if (next != text[at]) {
                aBraceIsNeitherDoubledNorPaired();
            }
            ++at;
        }
        return count;
    }
    // Never defined: a call of one, reached while compiling, is the error that it names.
    static void theTextHasNotOneBracePairForEachValue();
    static void aBraceIsNeitherDoubledNorPaired();

    std::string_view text_;
};

/// The debug log. A line is a text with values put into it: `log.info("{} hit {}", name, point)`. The values are
/// texts, numbers and vectors. Unread lines are never put together.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    bool verbose = false;    ///< Info lines reach the terminal too.
    bool recording = false;  ///< Lines are kept for `take`.

    template <class... Values>
    void info(std::type_identity_t<LogFormat<Values...>> format, const Values&... values) {
        if (verbose || recording) write(Level::Info, compose(format.text(), values...));
    }
    template <class... Values>
    void warning(std::type_identity_t<LogFormat<Values...>> format, const Values&... values) {
        write(Level::Warning, compose(format.text(), values...));
    }
    template <class... Values>
    void error(std::type_identity_t<LogFormat<Values...>> format, const Values&... values) {
        write(Level::Error, compose(format.text(), values...));
    }

    /// The lines recorded since the last call; of very many, the latest.
    std::vector<Line> take();

    /// The line that a text and its values make.
    template <class... Values>
    static std::string compose(std::string_view text, const Values&... values) {
        std::string line;
        std::size_t at = 0;
        ((at = copyText(line, text, at), append(line, values)), ...);
        copyText(line, text, at);
        return line;
    }

private:
    /// Copies the text from `at` up to its next `{}`, and returns where the text goes on after it.
    static std::size_t copyText(std::string& line, std::string_view text, std::size_t at);
    static void append(std::string& line, std::string_view text) { line += text; }
    static void append(std::string& line, double number);
    static void append(std::string& line, Vec2 vector);
    static void append(std::string& line, Vec3 vector);
    void write(Level level, std::string text);

    std::vector<Line> lines_;
};

}  // namespace kb
