#include "providers/baseserver/IntervalAlert.h"

#include <gtest/gtest.h>

namespace TVQ {
namespace {

TEST(IntervalAlert, IsDueAtOnceThenAfterEachIntervalAndWhenTheClockIsSetBack) {
    constexpr std::time_t kTwoDays = 172'800;
    constexpr std::time_t kStart = (std::time_t{1} << 31) - 10;  // the interval runs past January 2038
    const Logger logger;
    IntervalAlert alert(logger);
    const auto sendsAt = [&alert](std::time_t now) {
        bool sent = false;
        alert.sendIfDue(now, [&sent] { sent = true; });
        return sent;
    };

    alert.setDays(2);
    EXPECT_TRUE(sendsAt(kStart));
    EXPECT_FALSE(sendsAt(kStart));
    EXPECT_FALSE(sendsAt(kStart + kTwoDays - 1));
    EXPECT_TRUE(sendsAt(kStart + kTwoDays));
    EXPECT_FALSE(sendsAt(kStart + kTwoDays + 1));

    EXPECT_TRUE(sendsAt(kStart));
    EXPECT_FALSE(sendsAt(kStart + 1));
    EXPECT_TRUE(sendsAt(kStart + (std::time_t{1} << 32)));

    alert.setDays(0);
    EXPECT_FALSE(sendsAt(kStart));
}

}  // namespace
}  // namespace TVQ
