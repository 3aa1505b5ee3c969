// Steps through the queue and the jump dialog's text, against a queue that may have changed.
#include "header.h"
#include "navigation.h"

#include <gtest/gtest.h>

using namespace idmap;

TEST(Navigation, StepsStayInsideTheQueue) {
    EXPECT_EQ(stepTarget(Step::First, 3, 5), 1);
    EXPECT_EQ(stepTarget(Step::Previous, 3, 5), 2);
    EXPECT_EQ(stepTarget(Step::Next, 3, 5), 4);
    EXPECT_EQ(stepTarget(Step::Last, 3, 5), 5);
    // The list window removed roll calls while the map showed position 5.
    EXPECT_EQ(stepTarget(Step::Next, 5, 3), 3);
    EXPECT_EQ(stepTarget(Step::Previous, 5, 3), 3);
    EXPECT_EQ(stepTarget(Step::Previous, 1, 3), 1);
    EXPECT_EQ(stepTarget(Step::First, 1, 1), 1);
    EXPECT_EQ(stepTarget(Step::Last, 1, 1), 1);
    EXPECT_THROW(stepTarget(Step::Next, 1, 0), QueueError);
}

TEST(Navigation, JumpText) {
    EXPECT_EQ(jumpTarget("", 12).kind, JumpTarget::Cancelled);
    EXPECT_EQ(jumpTarget("__", 12).kind, JumpTarget::Cancelled);
    EXPECT_EQ(jumpTarget("12", 12).kind, JumpTarget::Move);
    EXPECT_EQ(jumpTarget("12", 12).position, 12);
    EXPECT_EQ(jumpTarget("3_", 12).position, 3);
    EXPECT_EQ(jumpTarget("13", 12).kind, JumpTarget::OutOfRange);
    EXPECT_EQ(jumpTarget("0", 12).kind, JumpTarget::OutOfRange);
    EXPECT_EQ(jumpTarget("999999", 12).kind, JumpTarget::OutOfRange);
    EXPECT_EQ(partnerPosition(1), 2);
    EXPECT_EQ(partnerPosition(2), 1);
    EXPECT_EQ(partnerPosition(7), 6);
}
