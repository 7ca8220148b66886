/*
 * Puts log lines together and passes them to the terminal and, while recording, to a list that is
 * handed over whole. Composing a line alternates between copying text up to the next value mark
 * and appending that value.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace kb {
namespace {

constexpr std::size_t mostLinesKept = 20000;

spdlog::logger& terminal() {
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%l: %v");
        return made;
    }();
    return logger;
}

}  // namespace

std::vector<Log::Line> Log::take() {
    return std::exchange(lines_, {});
}

// For "{} hit {}" the first call adds nothing and returns 2, the second adds " hit " and returns
// 9. A doubled brace adds one.
std::size_t Log::copyText(std::string& line, std::string_view text, std::size_t at) {
    for (; at < text.size(); ++at) {
        const char piece = text[at];
        if (piece == '{' || piece == '}') {
            // A brace comes doubled for itself, or as the pair that marks a value; the format has made sure of it.
            ++at;
            if (piece == '{' && at < text.size() && text[at] == '}') return at + 1;
        }
        line += piece;
    }
    return at;
}

void Log::append(std::string& line, double number) {
    // Seven digits hide the noise of widening a float: 0.1F prints as 0.1.
    line += fmt::format("{:.7g}", number);
}

void Log::append(std::string& line, Vec2 vector) {
    line += fmt::format("({:.2f}, {:.2f})", vector.x, vector.y);
}

void Log::append(std::string& line, Vec3 vector) {
    line += fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

void Log::write(Level level, std::string text) {
    if (level == Level::Error) terminal().error(text);
    if (level == Level::Warning) terminal().warn(text);
    if (level == Level::Info && verbose) terminal().info(text);

    if (!recording) return;
    // At 40000 lines the oldest 20000 go together, so the rest are not moved for every new line.
    if (lines_.size() == 2 * mostLinesKept) lines_.erase(lines_.begin(), lines_.begin() + mostLinesKept);
    lines_.push_back({level, std::move(text)});
}

}  // namespace kb
