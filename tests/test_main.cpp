#include <gtest/gtest.h>

#include "platform/core/log.h"

// Every test fails on an error it did not expect to be logged.
class NoUnexpectedErrors : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { qb::log::resetErrorCount(); }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (qb::log::errorCount() > 0 && info.result()->Passed())
            ADD_FAILURE() << qb::log::errorCount() << " unexpected error(s) logged";
    }
};

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoUnexpectedErrors);
    return RUN_ALL_TESTS();
}
