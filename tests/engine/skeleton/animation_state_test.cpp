/*
 * Plays the Chef fixture's animations and compares events, track times and bone values with
 * figures worked out by hand. Chef's step() moves the animation state on and poses the skeleton; a
 * Journal listens to the state and turns each event into a line of text. take() hands over the
 * lines and empties the journal, so each check covers only what happened since the one before.
 * Several tests rely on the same facts: "wave" lasts one second and turns the arm 90 degrees,
 * "short" lasts 0.2 seconds, and "raise" holds the arm at 40.
 */
#include "engine/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixture.h"

namespace marevo::test {
namespace {

/// Writes every event of the state as "type animation[:detail]".
struct Journal {
    std::vector<std::string> lines;
    int handle = 0;

    // The listener keeps this pointer, so a Journal must not be copied or moved, and must live as
    // long as the state sends events.
    explicit Journal(AnimationState& state) {
        handle = state.addListener([this](const AnimationEvent& e) {
            // Indexed by the event type's value, so the order must match AnimationEventType.
            static const char* kNames[] = {"start", "interrupt", "end", "complete", "event"};
            std::string line = std::string(kNames[static_cast<int>(e.type)]) + " " + e.entry->animation().name();
            // The loop count is added for Complete alone, and the event data is read for Event
            // alone.
            if (e.type == AnimationEventType::Complete) line += ":" + std::to_string(e.loopCount);
            if (e.type == AnimationEventType::Event) line += ":" + e.event->data->name;
            lines.push_back(line);
        });
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

TEST(AnimationState, AQueuedEntryFollowsTheCurrentOneAndAOneShotCompletesOnce) {
    Chef chef;
    Journal journal(*chef.state);
    chef.state->setAnimation(0, "short", false);
    // With delay 0 the entry waits for the end of the one before it; queueing by itself sends no
    // event.
    const auto wave = chef.state->addAnimation(0, "wave", false, 0);
    EXPECT_EQ(journal.take(), Lines{"start short"});
    chef.step(0.1f);
    EXPECT_EQ(chef.state->current(0)->animation().name(), "short");
    chef.step(0.15f);  // short ends at 0.2; wave has played 0.05 of this step
    EXPECT_EQ(journal.take(), (Lines{"complete short:1", "interrupt short", "end short", "start wave"}));
    EXPECT_EQ(chef.state->current(0), wave);
    EXPECT_NEAR(wave->trackTime(), 0.05, 1e-6);
    // Both steps run far past the end, yet each key fires once and the one-shot completes once.
    chef.step(5);
    chef.step(5);
    EXPECT_EQ(journal.take(), (Lines{"event wave:hit", "event wave:step", "complete wave:1"}));
    EXPECT_TRUE(wave->isComplete());

    // A positive delay counts from the previous entry's start.
    const auto a = chef.state->setAnimation(1, "wave", true);
    const auto b = chef.state->addAnimation(1, "short", false, 0.3f);
    // 0.29 falls just short of the 0.3 delay and the next step crosses it, although the looping
    // entry before it would never end by itself.
    chef.step(0.29f);
    EXPECT_EQ(chef.state->current(1), a);
    chef.step(0.02f);
    EXPECT_EQ(chef.state->current(1), b);
    // On an empty track the delay is a wait before it starts.
    const auto late = chef.state->addAnimation(2, "short", false, 0.5f);
    int starts = 0;
    // Set after the entry was queued and still in time, because Start is sent only when the wait
    // is over.
    late->setListener([&](const AnimationEvent& e) { starts += e.type == AnimationEventType::Start; });
    chef.step(0.4f);
    EXPECT_EQ(starts, 0);
    // 0.6 seconds have passed in all: 0.5 of waiting and 0.1 of playing.
    chef.step(0.2f);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(late->trackTime(), 0.1, 1e-6);
}

TEST(AnimationState, AHugeStepFiresEachEventOnceAndPosesExactly) {
    Chef chef;
    Journal journal(*chef.state);
    chef.state->setAnimation(0, "wave", true);
    journal.take();
    chef.step(100000.25f);  // 100000 loops and a quarter, at no cost per loop
    // Keys passed many times within one step fire once, and the completion carries the number of
    // loops.
    EXPECT_EQ(journal.take(), (Lines{"event wave:hit", "event wave:step", "complete wave:100000"}));
    // A quarter of a second into the loop gives 0.25 * 90 = 22.5.
    EXPECT_NEAR(chef.bone("arm").rotation, 22.5f, 1e-2);
    chef.step(0.5f);
    // This step goes from 0.25 to 0.75. The step key sits right at the end of that span and is
    // left for the step after.
    EXPECT_EQ(journal.take(), Lines{"event wave:hit"});
}

TEST(AnimationState, NegativeTimeScaleRunsBackwardsFiringEventsOnce) {
    Chef chef;
    Journal journal(*chef.state);
    const auto entry = chef.state->setAnimation(0, "wave", false);
    entry->setTrackTime(0.99);
    chef.state->timeScale = -1;
    // Throws away the start line, so that the next check sees only the events of running
    // backwards.
    journal.take();
    chef.step(0.5f);
    // From 0.99 down to 0.49 the later key is met first, so the order is reversed.
    EXPECT_EQ(journal.take(), (Lines{"event wave:step", "event wave:hit"}));
    EXPECT_NEAR(chef.bone("arm").rotation, 0.49f * 90, 1e-3);
    chef.step(0.5f);  // reaches the start: a backwards one-shot completes there, once
    chef.step(0.5f);
    EXPECT_EQ(journal.take(), Lines{"complete wave:1"});
    EXPECT_FLOAT_EQ(chef.bone("arm").rotation, 0);

    // A loop backwards goes round through its end.
    const auto loop = chef.state->setAnimation(0, "wave", true);
    loop->setTrackTime(0.6);
    journal.take();
    // 0.6 - 0.7 = -0.1, which wraps round to 0.9 in the one-second loop.
    chef.step(0.7f);
    EXPECT_EQ(journal.take(), (Lines{"event wave:hit", "complete wave:1"}));  // the step key at 0.75 lies beyond
    EXPECT_NEAR(loop->animationTime(), 0.9f, 1e-5);
}

TEST(AnimationState, CrossFadesBlendByTheMixTimeOfThePairOrTheDefault) {
    Chef chef;
    chef.mixes->defaultMix = 0.1f;
    // A mix set for a pair takes the place of the default, and only names the skeleton data knows
    // are accepted.
    ASSERT_TRUE(chef.mixes->setMix("raise", "wave", 0.4f));
    {
        ErrorLines errors;
        EXPECT_FALSE(chef.mixes->setMix("raise", "dance", 0.4f));
        EXPECT_EQ(errors.lines.size(), 1u);
    }
    chef.state->setAnimation(0, "raise", true);
    chef.step(0);
    EXPECT_FLOAT_EQ(chef.bone("arm").rotation, 40);
    // Wave starts at 0 and turns 90 a second; raise holds 40: the mix moves from raise to wave over 0.4 s.
    const auto wave = chef.state->setAnimation(0, "wave", true);
    EXPECT_FLOAT_EQ(wave->mixDuration, 0.4f);
    chef.step(0.1f);
    // After 0.1 of 0.4 seconds wave has a quarter of the weight: 40 + (9 - 40) * 0.25 = 32.25.
    EXPECT_NEAR(chef.bone("arm").rotation, 40 + (9 - 40) * 0.25f, 1e-3);
    chef.step(0.1f);
    EXPECT_NEAR(chef.bone("arm").rotation, 40 + (18 - 40) * 0.5f, 1e-3);
    chef.step(0.2f);
    // The mix time is used up, so raise is let go and wave alone gives 0.4 * 90 = 36.
    EXPECT_FALSE(wave->mixingFrom());
    EXPECT_NEAR(chef.bone("arm").rotation, 36, 1e-3);
    // No mix was set from wave to short, so the default applies.
    EXPECT_FLOAT_EQ(chef.state->setAnimation(0, "short", false)->mixDuration, 0.1f);

    // A queued entry takes its pair's mix, which may be changed before it starts.
    const auto queued = chef.state->addAnimation(0, "wave", false, 0);
    EXPECT_FLOAT_EQ(queued->mixDuration, 0.1f);
    queued->mixDuration = 0;
    // Half a second runs past the end of short at 0.2, which brings in the queued entry.
    chef.step(0.5f);
    EXPECT_EQ(chef.state->current(0), queued);
    EXPECT_FALSE(queued->mixingFrom());
}

TEST(AnimationState, ListenersMayRemoveThemselvesAndChangeAnimationsWhileCalled) {
    Chef chef;
    int calls = 0;
    int handle = 0;
    // handle is captured by reference because it gets its value only after the lambda is made; no
    // event is sent before that.
    handle = chef.state->addListener([&](const AnimationEvent&) {
        ++calls;
        chef.state->removeListener(handle);
    });
    // Added after the listener that removes itself, so the journal also shows that no later
    // listener is skipped when an earlier one goes.
    Journal journal(*chef.state);
    const auto entry = chef.state->setAnimation(0, "short", false);
    int completions = 0;
    entry->setListener([&](const AnimationEvent& e) {
        if (e.type != AnimationEventType::Complete) return;
        ++completions;
        entry->setListener({});                      // gone while it runs
        // The journal below shows the order this must keep: the completion is reported first, then
        // the interrupt, end and start that the change brings.
        chef.state->setAnimation(0, "wave", false);  // and a new animation from inside
        chef.state->addListener([](const AnimationEvent&) {});
    });
    chef.step(0.3f);
    chef.step(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(chef.state->current(0)->animation().name(), "wave");
    EXPECT_EQ(journal.take(), (Lines{"start short", "complete short:1", "interrupt short", "end short", "start wave"}));
    chef.state->clearTracks();
    // Clearing ends the entry without an interrupt, as nothing takes its place.
    EXPECT_EQ(journal.take(), Lines{"end wave"});
    EXPECT_FALSE(chef.state->current(0));
}

TEST(AnimationState, ABoneValueWrittenByCodeStaysUntilAnAnimationKeysIt) {
    Chef chef;
    chef.state->setAnimation(0, "short", true);  // keys only the loose bone
    chef.bone("arm").x = 7;
    chef.bone("arm").rotation = 15;
    // Stepping must not put bones without keys back to their setup pose, or x would be 10 again.
    chef.step(0.1f);
    chef.step(3);
    EXPECT_FLOAT_EQ(chef.bone("arm").x, 7);
    EXPECT_FLOAT_EQ(chef.bone("arm").rotation, 15);
    chef.state->setAnimation(1, "raise", true);  // keys the arm's rotation and translation
    chef.step(0.1f);
    EXPECT_FLOAT_EQ(chef.bone("arm").rotation, 40);
    EXPECT_FLOAT_EQ(chef.bone("arm").x, 10);  // setup 10 plus the key's 0
}

TEST(AnimationState, ZeroTimeSeekAndPause) {
    Chef chef;
    Journal journal(*chef.state);
    const auto entry = chef.state->setAnimation(0, "raise", false);
    chef.step(0);  // poses at once
    EXPECT_FLOAT_EQ(chef.bone("arm").rotation, 40);
    EXPECT_FLOAT_EQ(chef.bone("arm").y, 5);
    // The hand sits 64 along the arm, so turning the arm by 40 degrees lifts it to about 46.1.
    EXPECT_NEAR(chef.bone("hand").worldY, 5 + 64 * std::sin(toRadians(40)), 1e-4);  // world transforms follow

    const auto wave = chef.state->setAnimation(0, "wave", false);
    wave->setTrackTime(0.6);  // a seek fires nothing on the way
    chef.step(0);
    // 0.6 seconds at 90 degrees a second.
    EXPECT_NEAR(chef.bone("arm").rotation, 54, 1e-3);
    wave->timeScale = 0;  // paused
    chef.step(1);
    EXPECT_NEAR(chef.bone("arm").rotation, 54, 1e-3);
    wave->timeScale = 2;
    // At double speed 0.1 counts as 0.2, taking the track from 0.6 to 0.8 and over the step key at
    // 0.75. The hit key was jumped over by the seek and never shows up.
    chef.step(0.1f);
    EXPECT_NEAR(wave->trackTime(), 0.8, 1e-6);
    EXPECT_EQ(journal.take(), (Lines{"start raise", "interrupt raise", "end raise", "start wave", "event wave:step"}));
}

TEST(AnimationState, HigherTracksApplyOverLowerOnes) {
    Chef chef;
    chef.state->setAnimation(0, "wave", true);
    chef.state->setAnimation(3, "raise", true);
    chef.step(0.5f);
    // Wave alone would give 45 at half a second; raise on track 3 is applied later and replaces
    // it.
    EXPECT_FLOAT_EQ(chef.bone("arm").rotation, 40);
    // The count goes up to the highest track in use, so the empty tracks 1 and 2 are included.
    EXPECT_EQ(chef.state->trackCount(), 4);
    EXPECT_FALSE(chef.state->current(2));
    ErrorLines errors;
    EXPECT_FALSE(chef.state->setAnimation(0, "dance", true));
    EXPECT_FALSE(chef.state->addAnimation(0, "dance", true, 0));
    EXPECT_EQ(errors.lines.size(), 2u);  // an unknown name is told
}

}  // namespace
}  // namespace marevo::test
