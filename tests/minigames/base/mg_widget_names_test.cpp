/*
 * Checks how numberedName fills a pattern: %02d pads to two digits, %d runs straight into the
 * digits after it.
 */
#include "minigames/base/mg_widget.h"

#include <gtest/gtest.h>

namespace marevo {
namespace {

TEST(NumberedName, PadsOrRunsTheNumberIntoTheRestOfThePattern) {
    EXPECT_EQ(numberedName("eye_%02d", 3), "eye_03");
    EXPECT_EQ(numberedName("eye_%02d", 12), "eye_12");
    EXPECT_EQ(numberedName("dangban%d2", 1), "dangban12");
}

}  // namespace
}  // namespace marevo
