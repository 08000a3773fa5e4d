/*
 * Checks the text that a Logger writes to standard error. One test points JOURNAL_STREAM at the
 * captured stream or elsewhere, and expects a priority such as "<3>" in the first case and a UTC
 * time in the others. The other test checks the prefix before and after the library is named.
 * Level, library name and environment are shared by the whole process, so the fixture puts them
 * back after each test.
 */
#include "platform/logger/Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/util/Text.h"
#include "tests/support/LogCapture.h"

namespace TVQ::Testing {
namespace {

using ::testing::ElementsAre;
using Clock = std::chrono::system_clock;

/// What JOURNAL_STREAM says of the captured standard error.
enum class Stream { Unset, ThisOne, AnotherInode, Malformed };

// Reads whatever standard error is at the time of the call, so the capture has to be in place
// before it.
void pointJournalStreamAt(Stream stream) {
    struct stat status {};
    ASSERT_EQ(fstat(STDERR_FILENO, &status), 0);
    const auto device = static_cast<unsigned long long>(status.st_dev);
    const auto inode = static_cast<unsigned long long>(status.st_ino);
    switch (stream) {
        case Stream::Unset:
            unsetenv("JOURNAL_STREAM");
            return;
        case Stream::ThisOne:
            setenv("JOURNAL_STREAM", concat(device, ':', inode).c_str(), 1);
            return;
        case Stream::AnotherInode:
            setenv("JOURNAL_STREAM", concat(device, ':', inode + 1).c_str(), 1);
            return;
        case Stream::Malformed:
            // The numbers are right and only the trailing 'x' is wrong, so a parser that stops at
            // the last digit would wrongly take it for a match.
            setenv("JOURNAL_STREAM", concat(device, ':', inode, 'x').c_str(), 1);
            return;
    }
}

/// "2026-12-30T07:07:21.673Z" as a time, or nothing when it is not in that form.
std::optional<Clock::time_point> parseStamp(const std::string& stamp) {
    std::tm utc{};
    // Out of range until sscanf sets it.
    unsigned milliseconds = 1000;
    char zone = 0;
    const int fields = std::sscanf(stamp.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3u%c", &utc.tm_year, &utc.tm_mon,
                                   &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &milliseconds, &zone);
    // The widths in the format are upper limits, so "2026-1-3T7:7:2.6Z" also yields 8 fields; the
    // length of 24 rejects it, and text after the 'Z' too.
    if (fields != 8 || zone != 'Z' || milliseconds > 999 || stamp.size() != 24) {
        return std::nullopt;
    }
    // tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11. timegm reads the
    // result as UTC, whatever the local time zone.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return Clock::from_time_t(timegm(&utc)) + std::chrono::milliseconds(milliseconds);
}

class LogLines : public ::testing::Test {
protected:
    LogLines() { Logger::setLevel(Logger::Level::Info); }
    ~LogLines() override {
        Logger::setLevel(Logger::Level::Warn);
        Logger::nameLibrary(nullptr);
        unsetenv("JOURNAL_STREAM");
    }
};

TEST_F(LogLines, BeginWithTheTimeInUtcOrWithThePriorityWhereTheJournalReadsThem) {
    using Log = void (Logger::*)(const char* format, ...) const noexcept;
    struct Case {
        Stream stream;
        Log log;
        const char* expectedStart;  // null: the time
        const char* levelText;
    };
    const Case cases[] = {
        {Stream::Unset, &Logger::error, nullptr, "error"},        {Stream::Unset, &Logger::warn, nullptr, "warn"},
        {Stream::Unset, &Logger::info, nullptr, "info"},          {Stream::ThisOne, &Logger::error, "<3>", "error"},
        {Stream::ThisOne, &Logger::warn, "<4>", "warn"},          {Stream::ThisOne, &Logger::info, "<6>", "info"},
        {Stream::AnotherInode, &Logger::error, nullptr, "error"}, {Stream::Malformed, &Logger::error, nullptr, "error"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(concat("stream ", static_cast<int>(each.stream), ", level ", each.levelText));
        LogCapture log;
        pointJournalStreamAt(each.stream);
        const Logger logger("TVQVelora:TVQ_VXArrayController");
        // Rounded down because the stamp has only milliseconds: a line written at .6738 is stamped
        // .673, which would otherwise seem earlier than a start at .6734.
        const auto before = std::chrono::floor<std::chrono::milliseconds>(Clock::now());
        (logger.*each.log)("drive %d of %s\n", 3, "CTL0000001");
        const auto after = Clock::now();
        const auto lines = log.takeAsWritten();
        ASSERT_EQ(lines.size(), 1U);
        const auto rest =
            concat('[', getpid(), "] [", each.levelText, "] TVQVelora:TVQ_VXArrayController: drive 3 of CTL0000001");
        if (each.expectedStart != nullptr) {
            EXPECT_EQ(lines[0], each.expectedStart + rest);
            continue;
        }
        // 24 characters of time and a space come before the rest; this also keeps substr(24)
        // within the line.
        ASSERT_GT(lines[0].size(), 25U);
        EXPECT_EQ(lines[0].substr(24), ' ' + rest);
        const auto stamp = parseStamp(lines[0].substr(0, 24));
        ASSERT_TRUE(stamp) << lines[0];
        EXPECT_GE(*stamp, before);
        EXPECT_LE(*stamp, after);
    }
}

TEST_F(LogLines, OfTheLibraryNameItOnceItIsNamed) {
    LogCapture log;
    // Logged before the library has a name, so the first expected line has no prefix.
    Logger::ofLibrary("HostDescription").error("no such file");
    Logger::nameLibrary("TVQBaseServer");
    Logger::ofLibrary("HostDescription").error("no such file");
    EXPECT_THAT(log.take(), ElementsAre("[error] HostDescription: no such file",
                                        "[error] TVQBaseServer:HostDescription: no such file"));
}

}  // namespace
}  // namespace TVQ::Testing
