#include "common/status.h"

#include <gtest/gtest.h>

#include <string>

namespace dudedur {
namespace {

TEST(Result, AValueIsOkAndAFailureIsNot) {
    const Result<int> value(7);
    EXPECT_TRUE(value.ok());
    EXPECT_EQ(value.value(), 7);

    const Result<int> failure(Status::Refusal("nie"));
    EXPECT_FALSE(failure.ok());
    EXPECT_TRUE(failure.status().IsRefusal());
    EXPECT_EQ(failure.message(), "nie");
}

// An OK status holds no value, so a Result built from one must not claim to hold one: a caller
// that checks ok() before value() would otherwise read an empty optional. Debug builds stop at
// the assertion; release builds turn it into an error.
TEST(ResultDeathTest, BuiltFromAnOkStatusIsAFailure) {
    EXPECT_DEBUG_DEATH(
        {
            const Result<int> result(Status::Ok());
            EXPECT_FALSE(result.ok());
            EXPECT_EQ(result.status().kind(), Status::Kind::kError);
            EXPECT_FALSE(result.message().empty());
            const Result<std::string> text(Status::Ok());
            EXPECT_FALSE(text.ok());
        },
        "OK status");
}

}  // namespace
}  // namespace dudedur
