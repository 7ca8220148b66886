/*
 * Checks how log lines are formatted and when info lines are kept, reading them back with
 * `take()`, which needs `recording` set before the info lines are written.
 */
#include "platform/core/log.h"

#include <gmock/gmock.h>

namespace kb {
namespace {

TEST(Log, PutsEachValueIntoItsPlace) {
    Log log;
    log.recording = true;
    log.info("({}) {} at {}, spanning {}", std::string("crate"), 0.25F, Vec2(1, -2.5F), Vec3(5.20876F, 0, -1));
    // Doubled braces stand for single ones, so `{{{}}}` is a brace, a value and a brace.
    log.warning("{{{}}} is {} of {}: }}{{", "set", 3, 4);
    log.error("no values");
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].text, "(crate) 0.25 at (1.00, -2.50), spanning (5.21, 0.00, -1.00)");
    EXPECT_EQ(lines[1].text, "{set} is 3 of 4: }{");
    EXPECT_EQ(lines[1].level, Log::Level::Warning);
    EXPECT_EQ(lines[2].text, "no values");
}

TEST(Log, KeepsInfoLinesOnlyForSomeoneWhoReadsThem) {
    Log log;
    // `recording` is still off here, so this line is dropped.
    log.info("{}", "unread");
    log.recording = true;
    log.info("{}", "read");
    EXPECT_THAT(log.take(), testing::ElementsAre(testing::Field(&Log::Line::text, "read")));
}

}  // namespace
}  // namespace kb
