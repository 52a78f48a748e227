/*
 * Runs coroutines on a component and checks when their steps happen and what ends them. Starting a
 * routine runs it up to its first wait at once; after that it moves on only while the fixture
 * advances frames or seconds. Every routine appends to the steps list of its Sequencer, and the
 * tests read that list to see how far each one got.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

struct Sequencer : ComponentOf<Sequencer> {
    std::vector<std::string> steps;
    Routine countdown(int from) {
        for (int i = from; i > 0; --i) {
            steps.push_back(std::to_string(i));
            co_await waitSeconds(1.0);
        }
        steps.push_back("GO");
    }
    Routine inner() {
        steps.push_back("inner");
        co_await nextFrame();
        steps.push_back("inner done");
    }
    Routine outer() {
        co_await inner();
        steps.push_back("outer done");
    }
    Routine selfStopping() {
        steps.push_back("before");
        // Called from inside the routine it stops. Control comes back here and reaches the
        // co_await below, from which the routine must not resume.
        stopRoutine("self");
        co_await nextFrame();
        steps.push_back("never");
    }
    Routine failing() {
        co_await nextFrame();
        Ref<Object> empty;
        // name() on an empty Ref throws EmptyRef, which leaves the routine through its body.
        steps.push_back(empty->name());
    }
};

struct RoutineTest : ::testing::Test {
    testing::BareEngine e{[](Scene& s) { s.create("Seq").add<Sequencer>(); }};
    // Looks the object up on each call. find() also returns inactive objects, so this still works
    // after the object has been deactivated.
    Sequencer& seq() { return *e.scene().find("Seq")->get<Sequencer>(); }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartAndWaitsUseGameTime) {
    seq().startRoutine("countdown", seq().countdown(3));
    EXPECT_EQ(seq().steps, (std::vector<std::string>{"3"}));
    e.engine->time().timeScale = 2;
    // At double speed this is 1.1 s of game time: one wait is over and two steps are recorded.
    // Another 1.0 s makes 3.1 s in all, past the third wait.
    e.seconds(0.55);
    EXPECT_EQ(seq().steps.size(), 2u);
    e.seconds(1.0);
    EXPECT_EQ(seq().steps.back(), "GO");
    EXPECT_FALSE(seq().isRunning("countdown"));
}

TEST_F(RoutineTest, StoppingANameStopsEveryRoutineUnderItIncludingTheRunningOne) {
    seq().startRoutine("countdown", seq().countdown(5));
    seq().startRoutine("countdown", seq().countdown(5));
    seq().stopRoutine("countdown");
    e.seconds(3);
    // Each routine recorded its first step inside the start, and neither got to a second.
    EXPECT_EQ(seq().steps.size(), 2u);
    seq().startRoutine("self", seq().selfStopping());
    e.frames(3);
    EXPECT_EQ(seq().steps.back(), "before");
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEnd) {
    seq().startRoutine("outer", seq().outer());
    EXPECT_EQ(seq().steps, (std::vector<std::string>{"inner"}));
    e.frames(2);
    EXPECT_EQ(seq().steps, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    seq().startRoutine("countdown", seq().countdown(5));
    e.scene().find("Seq")->setActive(false);
    e.seconds(3);
    EXPECT_EQ(seq().steps.size(), 1u);
    EXPECT_EQ(e.engine->routineCount(), 0u);
}

TEST_F(RoutineTest, AnEmptyHandleEndsOnlyThatRoutineAndIsLogged) {
    std::vector<std::string> lines;
    log::setSink([&](log::Level l, std::string_view t) {
        if (l == log::Level::Error) lines.emplace_back(t);
    });
    seq().startRoutine("failing", seq().failing());
    seq().startRoutine("countdown", seq().countdown(1));
    // Started after the failing routine on the same component, to show that a sibling carries on
    // past the error.
    e.seconds(1.5);
    // The sink holds a reference to lines, so it is removed before the test ends.
    log::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Seq"), std::string::npos);
    EXPECT_EQ(seq().steps.back(), "GO");
    // The error was expected and should not stay in the count.
    log::resetErrorCount();
}

}  // namespace
}  // namespace qb
