/*
 * Exercises a Log that keeps its lines in memory and can also echo them to stderr or append them
 * to a crash log with a size cap. The file tests read the crash log back after a write, so a line
 * must be on disk by the time write returns. Memory has no such cap in these tests.
 */
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files/fs.h"
#include "tests/engine/files/temp_dir.h"

namespace wy {
namespace {

using LogTest = wy::testing::TempDirTest;

// Splits text into lines without their newlines. A last line with no newline is reported as a
// failure.
std::vector<std::string> file_lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        EXPECT_NE(end, std::string::npos) << "unfinished last line";
        // Without this break, npos + 1 would wrap to 0 and the loop would start again from the
        // beginning.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST_F(LogTest, KeepsLinesInMemoryAndWritesNoFileByDefault) {
    Log log;
    log.write("BEGIN TEST:");
    log.write("Player progress corrupted!");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"BEGIN TEST:", "Player progress corrupted!"}));
    EXPECT_TRUE(log.contains("progress"));
    EXPECT_FALSE(log.contains("END TEST"));
    log.clear();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(files::list_directory(dir().string()).empty());
}

// "quiet" is written before echo is switched on, so it must be missing from the captured output.
TEST_F(LogTest, EchoesToStderrOnlyWhenAsked) {
    Log log;
    ::testing::internal::CaptureStderr();
    log.write("quiet");
    log.set_echo(true);
    log.write("loud");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "loud\n");
}

TEST_F(LogTest, CrashLogIsAppendedAcrossRuns) {
    for (const char* line : {"first run", "second run"}) {
        // A new Log for each line stands for a new run of the program. The second must add to the
        // file and not replace it.
        Log log;
        log.set_crash_log(path("crash.log"), 1000);
        log.write(line);
    }
    EXPECT_EQ(files::read_file(path("crash.log")), "first run\nsecond run\n");
}

TEST_F(LogTest, CrashLogStaysUnderItsCapKeepingTheNewestLines) {
    constexpr std::size_t cap = 100;
    Log log;
    log.set_crash_log(path("crash.log"), cap);
    bool trimmed = false;
    for (int i = 0; i < 60; ++i) {
        log.write("line " + std::to_string(i));
        const std::string text = *files::read_file(path("crash.log"));
        ASSERT_LE(text.size(), cap);
        const std::vector<std::string> lines = file_lines(text);
        ASSERT_EQ(lines.back(), "line " + std::to_string(i));
        // whole lines, consecutive, ending with the newest
        const int first = i - static_cast<int>(lines.size()) + 1;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            ASSERT_EQ(lines[k], "line " + std::to_string(first + static_cast<int>(k)));
        }
        if (first > 0 && !trimmed) {
            trimmed = true;
            // With a cap of 100, at most 50 bytes of older lines may stay beside the newest line
            // and its newline.
            EXPECT_LE(text.size(), cap / 2 + lines.back().size() + 1);  // cut to about half
        }
    }
    EXPECT_TRUE(trimmed);
    EXPECT_EQ(log.lines().size(), 60u);  // memory keeps everything
    EXPECT_EQ(files::list_directory(dir().string()), std::vector<std::string>{"crash.log"});
}

TEST_F(LogTest, OversizedLinesAndOldLargeFilesRespectTheCap) {
    ASSERT_TRUE(files::write_file_atomic(path("crash.log"), std::string(500, 'o') + "\n"));
    Log log;
    log.set_crash_log(path("crash.log"), 64);
    log.write("small");
    // The old line of 501 bytes does not fit under the cap of 64, so it is dropped whole.
    EXPECT_EQ(files::read_file(path("crash.log")), "small\n");
    log.write(std::string(200, 'x'));
    // The text is cut to 63 bytes to leave room for the newline, and "small" has to give way.
    EXPECT_EQ(files::read_file(path("crash.log")), std::string(63, 'x') + "\n");
}

}  // namespace
}  // namespace wy
