#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace kb {

/// The debug log. A line is its pieces in a row: texts, numbers and vectors. Unread lines are never put together.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    bool verbose = false;    ///< Info lines reach the terminal too.
    bool recording = false;  ///< Lines are kept for `take`.

    template <class... Pieces>
    void info(const Pieces&... pieces) {
        if (verbose || recording) write(Level::Info, join(pieces...));
    }
    template <class... Pieces>
    void warning(const Pieces&... pieces) {
        write(Level::Warning, join(pieces...));
    }
    template <class... Pieces>
    void error(const Pieces&... pieces) {
        write(Level::Error, join(pieces...));
    }

    /// The lines recorded since the last call; of very many, the latest.
    std::vector<Line> take();

private:
    template <class... Pieces>
    static std::string join(const Pieces&... pieces) {
        std::string line;
        (append(line, pieces), ...);
        return line;
    }
    static void append(std::string& line, std::string_view text) { line += text; }
    static void append(std::string& line, double number);
    static void append(std::string& line, Vec2 vector);
    static void append(std::string& line, Vec3 vector);
    void write(Level level, std::string text);

    std::vector<Line> lines_;
};

}  // namespace kb
