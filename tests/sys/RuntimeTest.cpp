/*
 * Runs timers, looping objects, events, scopes, server time and state machines together on a
 * virtual clock. The fixture starts the `LoopManager`, and `run` moves the clock and ticks the
 * scheduler frame by frame. Callbacks and the error hook both write to `notes`, so its order shows
 * what ran, and when, relative to the rest.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "sys/EventManager.h"
#include "sys/FrameRunner.h"
#include "sys/Globals.h"
#include "sys/LoopManager.h"
#include "sys/Scoped.h"
#include "sys/StateMachine.h"
#include "sys/Time.h"
#include "sys/TimerManager.h"

namespace sys {
namespace {

using testing::ElementsAre;

constexpr Event<int> SCORED;
constexpr Event<> PINGED;

struct MainLoop : testing::Test {
    MainLoop() { loop.start(); }
    ~MainLoop() override {
        // Done here, while the managers still exist; the members are destroyed only after this
        // body.
        engine::destroyRetired();
        engine::setErrorHook(previousHook);
        // The globals outlive the fixture, so what a test sets would otherwise reach the next one.
        game::globals = {};
    }

    void run(int frames, float dt = 0.016f) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so that the frame already sees its new time.
            clock.advance(dt);
            scheduler.tick(dt);
        }
    }
    auto note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    std::vector<std::string> notes;
    // Declared after `notes`, which it writes to, and before the managers, so that errors during
    // their construction are caught as well.
    engine::ErrorHook previousHook =
        engine::setErrorHook([this](const engine::ErrorReport& report) { notes.push_back(report.message); });
    engine::VirtualClock clock;
    engine::Scheduler scheduler;
    Time time;
    TimerManager timers;
    FrameRunner frameRunner;
    LoopManager loop;
    EventManager events;
    Scope scope;
};

TEST_F(MainLoop, ARepeatingTimerDropsItsOvershootAndKeepsItsCountWhilePaused) {
    const TimerId id = timers.addTimer(100, note("fired"), kRepeat);
    // At 16 ms a frame the timer fires in the seventh, at 112 ms. The extra 12 ms are dropped, so
    // by 208 ms the new count is only 96 and there is no second firing. One frame after the pause
    // makes it 112.
    run(13);
    EXPECT_EQ(notes.size(), 1u);
    timers.pauseTimerById(id);
    run(20);
    timers.resumeTimerById(id);
    EXPECT_EQ(notes.size(), 1u);
    run(1);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(MainLoop, ACallbackHasOneTimerWhichIsRevivedUntilTheNextTick) {
    const Callback<> callback = note("fired");
    const TimerId id = timers.addFrame(1, callback);
    timers.removeTimerById(id);
    // The removed timer comes back under its old id with the new delay: 30 ms is not reached at 16
    // but at 32. Once it has fired, the same callback gets a new id.
    EXPECT_EQ(timers.addTimer(30, callback), id);
    run(1);
    EXPECT_TRUE(notes.empty());
    run(2);
    EXPECT_THAT(notes, ElementsAre("fired"));
    EXPECT_NE(timers.addFrame(1, callback), id);
    EXPECT_EQ(timers.addFrame(1, std::function<void()>()), 0);
}

TEST_F(MainLoop, ATickReachesTimersAddedInItAndSkipsThoseRemoved) {
    timers.addFrame(0, [&] {
        timers.removeTimerWithToken("doomed");
        // Each `note` makes a separate callback; one shared callback would have only one timer.
        for (int i = 0; i < 3; ++i) timers.addFrame(1, note("added"));
    });
    timers.addFrame(1, note("removed"), {.token = "doomed"});
    run(1);
    EXPECT_THAT(notes, ElementsAre("added", "added", "added"));
}

TEST_F(MainLoop, AThrowingTimerEndsThatFrameOnly) {
    timers.addFrame(1, [] { engine::fail("broken"); });
    timers.addFrame(1, note("next frame"));
    run(1);
    // The error cut the frame short before `time` moved on.
    EXPECT_EQ(time.getNowTime(), 0);
    EXPECT_THAT(notes, ElementsAre("broken"));
    run(1);
    EXPECT_THAT(notes, ElementsAre("broken", "next frame"));
}

struct Runner : Looper {
    explicit Runner(std::function<void()> function) : step(std::move(function)) { FrameRunner::instance->add(*this); }
    void loop(float, double) override { step(); }
    std::function<void()> step;
};

TEST_F(MainLoop, AnObjectThatLeavesTheFrameRunnerMakesTheNextMissOneFrame) {
    Runner leaver([&] { frameRunner.remove(leaver); });
    Runner second(note("second"));
    Runner third(note("third"));
    // A temporary, destroyed at the end of this statement, so it must never be stepped.
    Runner(note("destroyed"));
    run(2);
    // In the first frame `leaver` removes itself, `second` moves into its place and is passed
    // over, and `third` runs. The second frame runs both.
    EXPECT_THAT(notes, ElementsAre("third", "second", "third"));
}

TEST_F(MainLoop, PayStatusIsPolledQuicklyThenSlowlyThenNotAtAll) {
    std::vector<int> polls;
    loop.setPayStatusRequest([&] { polls.push_back(static_cast<int>(time.getNowTime())); });
    game::globals.checkPayTime = 0;
    // Covers 128 s: polls come every 5 s up to 15, then every 15 s up to 105. The one that would
    // be due at 120 does not come.
    run(6400, 0.02f);
    EXPECT_THAT(polls, ElementsAre(5, 10, 15, 30, 45, 60, 75, 90, 105));
    EXPECT_FALSE(game::globals.checkPayTime);
}

TEST_F(MainLoop, AFireSurvivesListenersComingAndGoing) {
    EventData self, later;
    // The first listener removes itself and the last one and adds another, all during the fire.
    // The removed one is skipped, the added one is still reached, and two listeners remain.
    self = scope.listen(SCORED, [&] {
        scope.unlisten(self);
        scope.unlisten(later);
        scope.listen(SCORED, note("added"));
    });
    scope.listen(SCORED, [&](int points) { notes.push_back(std::to_string(points)); });
    later = scope.listen(SCORED, note("removed"));
    fire(SCORED, 7);
    EXPECT_THAT(notes, ElementsAre("7", "added"));
    EXPECT_EQ(events.getListenerCount(), 2u);
}

TEST_F(MainLoop, LabelledEventsAreSeparateAndRemoveAllLetsTheRunningFireFinish) {
    scope.listen(PINGED["hp"], [&] { events.removeAll(PINGED["hp"].key()); });
    scope.listen(PINGED["hp"], note("hp"));
    scope.listen(PINGED["exp"], note("exp"));
    fire(PINGED);
    // The fire in progress still reaches the second "hp" listener after `removeAll`; the next fire
    // finds none. The fire without a label reached no labelled listener.
    fire(PINGED["hp"]);
    fire(PINGED["hp"]);
    EXPECT_THAT(notes, ElementsAre("hp"));
    EXPECT_THROW(PINGED[""], engine::Error);
}

struct Counter : Scoped {
    std::function<void(int)> begin() {
        listen(SCORED, &Counter::add);
        addTimer(10, &Counter::increment, kRepeat);
        return guard(&Counter::add);
    }
    void add(int points) { total += points; }
    void increment() { ++total; }
    int total = 0;
};

TEST_F(MainLoop, AMethodIsOneCallbackAndNothingOutlivesTheScope) {
    Counter counter;
    counter.begin();
    // A second `begin` adds no second listener or timer, since the same method of the same object
    // counts as one callback. The total is 10 from the event, 1 from the timer and 100 from the
    // reply.
    const auto reply = counter.begin();
    fire(SCORED, 10);
    run(1);
    reply(100);
    EXPECT_EQ(counter.total, 111);

    // After the end neither the old callbacks nor a new `begin` have any effect, so the total
    // stays at 111.
    counter.scope().end();
    fire(SCORED, 10);
    run(1);
    counter.begin();
    reply(100);
    EXPECT_EQ(counter.total, 111);
}

TEST_F(MainLoop, ServerTimeIsZeroUntilReportedAndDaysTurnAtMidnightInTheServersZone) {
    scope.listen(game::GameEvent::CROSS_DAY_EVENT,
                 [&](int month, int day) { notes.push_back(fmt::format("{}-{}", month, day)); });
    run(20, 1);
    EXPECT_EQ(time.getServerTime(), 0);

    constexpr int64_t kMidnight = 1'699'977'600;  // 2023-11-15 at UTC+8
    time.setOpenTime(kMidnight - 3600);
    time.setServerTime(kMidnight - 5);
    time.setServerTime(kMidnight - 5);
    // Server time is now 4 s past midnight, yet the open day turns only with the next second.
    run(9, 1);
    EXPECT_EQ(time.getOpenDay(), 1);
    run(1, 1);
    EXPECT_EQ(time.getOpenDay(), 2);
    EXPECT_EQ(time.getMargeDay(), 0);
    // "1-1" is the date of server time zero. Reporting the same time twice gives one "11-14", and
    // running past midnight gives no event: "11-15" comes with the next report.
    EXPECT_THAT(notes, ElementsAre("1-1", "11-14"));
    time.setServerTime(kMidnight + 5);
    EXPECT_EQ(notes.back(), "11-15");
}

TEST_F(MainLoop, TheDelayIsHowLateAHeartbeatReplyCame) {
    constexpr int kLateMs = 125;
    time.setLastAckTime();
    clock.advance(kHeartbeatSeconds + kLateMs / 1000.0);
    time.setLastAckTime();
    EXPECT_EQ(time.getDelayTime(), kLateMs);
    // This reply comes a second early, and the delay stops at 0 rather than going negative.
    clock.advance(kHeartbeatSeconds - 1);
    time.setLastAckTime();
    EXPECT_EQ(time.getDelayTime(), 0);
}

TEST_F(MainLoop, AStateMaySwitchWhileEnteringAndItsScopeEndsWhenItIsQuit) {
    enum class Step { Pass, Stay, Absent };
    using Machine = StateMachine<Step, int>;
    struct Hooked : Machine::State {
        explicit Hooked(std::function<void(Hooked&)> hook) : onEnter(std::move(hook)) {}
        void enter(const int&) override { onEnter(*this); }
        std::function<void(Hooked&)> onEnter;
    };
    Machine machine;
    machine.addState(Step::Stay, engine::make<Hooked>([&](Hooked& state) { state.scope().onEnd(note("left")); }));
    // Switches again while still being entered, so the machine ends up in `Stay`.
    machine.addState(Step::Pass, engine::make<Hooked>([&](Hooked&) { machine.changeState(Step::Stay); }));
    EXPECT_THROW(machine.addState(Step::Pass, engine::make<Machine::State>()), engine::Error);

    machine.changeState(Step::Pass);
    // No state was added for `Absent`, so the change is ignored and `Stay` is not quit.
    machine.changeState(Step::Absent);
    EXPECT_EQ(machine.getCurStateID(), Step::Stay);
    EXPECT_TRUE(notes.empty());
    // Changing to the current state quits it and enters it again, which gives the first "left";
    // `deleteMachine` gives the second.
    machine.changeState(Step::Stay);
    machine.deleteMachine();
    machine.changeState(Step::Stay);
    EXPECT_THAT(notes, ElementsAre("left", "left"));
}

}  // namespace
}  // namespace sys
