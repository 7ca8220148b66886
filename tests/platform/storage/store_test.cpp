/*
 * Checks Base64 and the store that keeps values on disk, including damaged files, an unusable
 * folder and a process killed in the middle of saving. Values set in a store stay in memory until
 * a save, so the tests open a second store on the same folder to see what was really written.
 */
#include "platform/storage/store.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/base64.h"
#include "support/asset_folder.h"
#include "support/sandbox.h"

namespace kb {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST(Base64, FollowsTheStandardAndRefusesAnythingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\0\xff\xfb\xf0"s, "AP/78A=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // Refused are missing padding, too much of it, text after it, a space inside and a byte
    // outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm 8", "Zm8\xff"}) EXPECT_FALSE(decodeBase64(text)) << text;
}

struct Stores : testing::Test {
    AssetFolder scratch{{}};
    // Both paths are built from scratch, which therefore has to be declared first.
    const std::string folder = scratch.options().assetFolder + "/data", file = folder + "/store.db";
    Log log;

    Stores() { log.recording = true; }
    // Takes everything logged since the last call and returns the first line of it. With nothing
    // logged, at() throws and the test fails.
    std::string lastLine() { return log.take().at(0).text; }
};

TEST_F(Stores, KeepWhatWasSetBeforeSuspendingOrQuitting) {
    const std::string awkward = "'); DROP TABLE entries; --\0!"s;
    Sandbox game({}, {.dataFolder = folder});
    Store& store = game.shared<Store>();
    store.set(awkward, awkward);
    store.set("digits", "007");
    // Nothing is on disk until the game is suspended.
    EXPECT_TRUE(Store(folder, log).entries().empty());
    game.suspend();
    EXPECT_EQ(Store(folder, log).entries(), store.entries());

    store.set("count", -3);
    game.quit();
    game.frames(1);
    const Store again(folder, log);
    EXPECT_EQ(again.getInt("count"), -3);
    // Text that looks like a number is not converted when read as one.
    EXPECT_EQ(again.getInt("digits"), 0);
    EXPECT_EQ(again.getString("absent"), "");
}

TEST_F(Stores, MoveAsideEveryFileThatIsNoDatabase) {
    int moved = 0;
    for (const std::string& junk : {"?"s, "a shopping list"s, std::string(9000, 'x')}) {
        ASSERT_TRUE(writeFile(file, junk));
        Store store(folder, log);
        // The number rises with each damaged file, so earlier ones are not overwritten.
        const std::string aside = file + ".damaged-" + std::to_string(++moved);
        EXPECT_THAT(lastLine(), HasSubstr(aside));
        EXPECT_EQ(readFile(aside), junk);
        store.set("count", 1);
        EXPECT_TRUE(store.save());
    }
}

TEST_F(Stores, LiveInMemoryUntilTheirFolderCanBeWritten) {
    ASSERT_TRUE(writeFile(folder, "a file where the folder should be"));
    Store store(folder, log);
    EXPECT_THAT(lastLine(), HasSubstr("Not a directory"));
    store.set("count", 1);
    EXPECT_FALSE(store.save());
    EXPECT_THAT(lastLine(), HasSubstr("Could not save"));
    EXPECT_EQ(store.getInt("count"), 1);

    std::filesystem::remove(folder);
    // The same store, still holding its value after the failed save, writes it once the folder can
    // be made.
    EXPECT_TRUE(store.save());
    EXPECT_EQ(Store(folder, log).getInt("count"), 1);
}

TEST_F(Stores, SurviveBeingKilledWhileSaving) {
    const auto picture = [](int slot) { return std::string(30'000, static_cast<char>('a' + slot % 26)); };
    int slots = 0;
    for (int round = 0; round < 30; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child opens its own store and saves without end, three values at a time, until
            // it is killed.
            Store store(folder, log);
            for (int slot = slots + 1;; ++slot) {
                store.set("count", slot);
                store.set(std::to_string(slot) + "picture", picture(slot));
                store.set(std::to_string(slot) + "setting", slot);
                // The byte is sent only after a finished save. _exit leaves without running the
                // parent's test cleanup in the child.
                if (!store.save() || write(ready[1], "!", 1) != 1) _exit(1);
            }
        }
        // With this end closed, read returns 0 instead of hanging if the saver stops before its
        // first byte.
        close(ready[1]);
        char signal = 0;
        EXPECT_EQ(read(ready[0], &signal, 1), 1);
        // Moves the kill from 0 to about 3.8 ms after the first save, to hit different moments of
        // the following ones.
        usleep(round * 130);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        close(ready[0]);

        const Store store(folder, log);
        ASSERT_GT(store.getInt("count"), slots);
        slots = store.getInt("count");
        // The count plus two entries for each slot: a half-written save would break this sum.
        ASSERT_EQ(std::ssize(store.entries()), 1 + 2 * slots);
        for (int slot = 1; slot <= slots; ++slot) {
            ASSERT_TRUE(store.getString(std::to_string(slot) + "picture") == picture(slot)) << slot;
        }
    }
}

}  // namespace
}  // namespace kb
