// What the play-through tests ask of a game played alone.
#pragma once

#include "alone.h"

#include <gtest/gtest.h>

namespace marevo::playtest {

/// A scored game played alone completed once with no error line, the expert scored `best`, a clumsy child less,
/// and nobody less than `least`.
inline void expectScored(const AloneRun& run, Style style, int best, int least) {
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    if (style == Style::Expert) {
        EXPECT_EQ(run.score, best);
    } else if (style == Style::Clumsy) {
        EXPECT_LT(run.score, best);
    }
    EXPECT_GE(run.score, least);
}

}  // namespace marevo::playtest
