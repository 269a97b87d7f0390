/*
 * Checks how the action queue starts, replaces and ends operations, using scripted ones that log
 * every call made to them. A script can refuse its start, finish at its first update or run a hook
 * from inside a call, which lets a test make a new request at an awkward moment. The order of the
 * log entries then shows what was ended before what was begun.
 */
#include "game/operate/OperateScenario.h"
#include "game/operate/OperateSequence.h"
#include "game/scene/SceneCtl.h"

namespace game {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Writes down what is done to it, and calls `hook` from inside the call named `hookAt`.
class Probe final : public Operate {
public:
    // `hook` must be set whenever `hookAt` names a call, because invoking an empty `std::function`
    // throws.
    struct Script {
        std::string name;
        bool starts = true;
        Progress result = Progress::Running;
        std::string hookAt;
        std::function<void()> hook;
    };

    Probe(Log& log, Script script) : _log(log), _script(std::move(script)) {}

private:
    // The comma operator logs the call first and then yields the scripted answer, so a refused
    // start is in the log too.
    bool start() override { return note("start"), _script.starts; }
    Progress update(float) override { return note("update"), _script.result; }
    void quit() override { note("quit"); }

    void note(const std::string& call) {
        _log.push_back(_script.name + " " + call);
        // The hook runs after the entry is written, so whatever it starts is logged behind the
        // call it came from.
        if (call == _script.hookAt) _script.hook();
    }

    Log& _log;
    Script _script;
};

// Runs the scripts as the steps of one sequence, in the order given.
class Probes final : public OperateSequence {
public:
    Probes(Log& log, std::vector<Probe::Script> scripts) : _log(log), _scripts(std::move(scripts)) {}

private:
    bool plan() override {
        for (const Probe::Script& script : _scripts) insertToOperateSequence<Probe>(_log, script);
        return true;
    }

    Log& _log;
    std::vector<Probe::Script> _scripts;
};

class ActionQueue : public Operating {
protected:
    void run(Probe::Script script) { queue().doOperate<Probe>(log, std::move(script)); }
    void runAll(std::vector<Probe::Script> scripts) { queue().doOperate<Probes>(log, std::move(scripts)); }

    void TearDown() override {
        // A probe left in the queue holds a reference to `log` and writes its quit there, so the
        // queue is emptied while `log` still exists.
        queue().clearOperate();
        Operating::TearDown();
    }

    Log log;
};

TEST_F(ActionQueue, AnOperationBegunFromInsideAnotherOutlivesItsEnd) {
    for (const bool asStep : {false, true}) {
        for (const std::string call : {"start", "update", "quit"}) {
            SCOPED_TRACE(fmt::format("from {}, as a step: {}", call, asStep));
            queue().clearOperate();
            log.clear();
            // With the hook in "start", the old operation launches the new one and then refuses to
            // start. In "update" it launches it and reports that it is done. The clean-up that
            // follows must end the old one and not its successor.
            const Probe::Script old{"old", call != "start", Progress::Done, call, [&] { run({"new"}); }};
            asStep ? runAll({old, {"later"}}) : run(old);
            tick(4);

            EXPECT_EQ(std::ranges::count(log, "old quit"), 1);
            EXPECT_EQ(std::ranges::count(log, "new quit"), 0);
            EXPECT_EQ(std::ranges::count(log, "later start"), 0);
            EXPECT_EQ(log.back(), "new update");
        }
    }
}

TEST_F(ActionQueue, TheLatestRequestWinsOverOneMadeByTheOperationItReplaces) {
    run({.name = "a", .hookAt = "quit", .hook = [&] { run({"b"}); }});
    run({"c"});
    // Asking for "c" ends "a", whose quit begins "b"; "b" really starts and is then ended in
    // favour of "c".
    EXPECT_THAT(log, ElementsAre("a start", "a quit", "b start", "b quit", "c start"));
}

TEST_F(ActionQueue, AnOperationThatThrowsIsDroppedWithItsSequence) {
    for (const std::string call : {"start", "update"}) {
        log.clear();
        runAll({{.name = "a", .hookAt = call, .hook = [] { engine::fail("broken"); }}, {"b"}});
        // Five ticks would be enough for "b" to start if the sequence went on, yet the quit of "a"
        // stays the last entry.
        tick(5);
        EXPECT_THAT(takeErrors(), testing::SizeIs(1));
        EXPECT_EQ(log.back(), "a quit");
        EXPECT_TRUE(queue().isIdle());
    }
}

TEST_F(ActionQueue, ASequenceHandsOverWithinTheFrameAndStopsAtAStepThatDoesNotStart) {
    runAll({{.name = "a", .result = Progress::Done}, {.name = "b", .starts = false}, {"c"}});
    // A single operation starts inside `doOperate`, but a sequence waits for the next tick to
    // start its first step.
    EXPECT_TRUE(log.empty());
    tick();
    EXPECT_THAT(log, ElementsAre("a start"));
    tick();
    // One tick finishes "a" and tries "b". The refused "b" still gets its quit, and "c" is never
    // reached.
    EXPECT_THAT(log, ElementsAre("a start", "a update", "a quit", "b start", "b quit"));
    EXPECT_TRUE(queue().isIdle());
}

TEST_F(ActionQueue, ALockedSceneRefusesRequestsAndKeepsWhatRuns) {
    run({"a"});
    sceneCtl().setLock();
    EXPECT_FALSE(queue().doAttack(2));
    EXPECT_FALSE(queue().doFindWay(kStartPos));
    EXPECT_FALSE(queue().doFindWayToScenePos(kStartMap, kStartPos));
    EXPECT_FALSE(queue().doHang());
    EXPECT_FALSE(queue().doGather(1));
    EXPECT_FALSE(queue().doTask(10001));
    EXPECT_FALSE(queue().doDouble(kRoleId));
    EXPECT_FALSE(queue().doDoubleSteed(kRoleId));
    // The effect of this call is checked through the log: no quit of "a" may appear.
    queue().stopHang();
    EXPECT_THAT(log, ElementsAre("a start"));
    queue().clearOperate();
}

}  // namespace
}  // namespace game
