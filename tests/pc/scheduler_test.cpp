// The PC's timed events: each source's one event, parked interrupts, and
// the wakes of a program that waits.
#include "pc/scheduler.h"

#include <gtest/gtest.h>

namespace {

using pc::EventSource;
using pc::kNever;
using pc::Scheduler;

TEST(Scheduler, NextIsTheEarliestEventOfAnySourceAsEachSourceMovesItsOwn) {
    Scheduler s;
    EXPECT_EQ(s.next(), kNever);
    s.post(EventSource::kTimer, 500);
    s.post(EventSource::kHost, 300, kNever);  // runs at 300, wakes nobody
    s.post(EventSource::kRetrace, 400);
    EXPECT_EQ(s.next(), 300);
    s.post(EventSource::kHost, 900, kNever);  // the earliest moves later: the next one takes its place
    EXPECT_EQ(s.next(), 400);
    s.post(EventSource::kRetrace, kNever);
    EXPECT_EQ(s.next(), 500);
    EXPECT_TRUE(s.due(EventSource::kTimer, 500));
    EXPECT_FALSE(s.due(EventSource::kTimer, 499));
}

TEST(Scheduler, AWaitingProgramWakesOnlyForEventsThatWakeIt) {
    Scheduler s;
    bool retrace_watched = false;
    s.watch_with(EventSource::kRetrace, retrace_watched);
    s.post(EventSource::kHost, 100, kNever);
    s.post(EventSource::kRetrace, 200);
    s.post(EventSource::kKeyboard, 700);
    EXPECT_EQ(s.next(), 100);
    EXPECT_EQ(s.next_wake(), 700) << "an unwatched retrace and a silent host wake nobody";
    EXPECT_TRUE(s.sleeps_past(EventSource::kRetrace, 700));
    EXPECT_FALSE(s.sleeps_past(EventSource::kKeyboard, 700));

    retrace_watched = true;  // the program read the status port
    EXPECT_EQ(s.next_wake(), 200);
    EXPECT_FALSE(s.sleeps_past(EventSource::kRetrace, 200));
    s.forget_watches();
    EXPECT_FALSE(retrace_watched);
    EXPECT_EQ(s.next_wake(), 700);
}

TEST(Scheduler, AParkedInterruptWaitsWithoutWakingUntilTheWayOpens) {
    Scheduler s;
    s.post(EventSource::kTimer, 500);
    s.post(EventSource::kKeyboard, 800);
    s.park(EventSource::kTimer);  // due, but the CPU keeps it out
    EXPECT_FALSE(s.due(EventSource::kTimer, 10'000));
    EXPECT_EQ(s.next(), 800) << "a parked event is not looked at on every poll point";
    EXPECT_EQ(s.next_wake(), 800);

    s.unpark();
    EXPECT_TRUE(s.due(EventSource::kTimer, 0));
    EXPECT_EQ(s.next(), Scheduler::kAtOnce);

    s.park(EventSource::kMouse);
    s.post(EventSource::kMouse, 900);  // its source moved it: no longer parked
    s.post(EventSource::kTimer, 600);
    s.unpark();
    EXPECT_EQ(s.next(), 600) << "nothing was parked";
    EXPECT_FALSE(s.due(EventSource::kMouse, 899));
}

}  // namespace
