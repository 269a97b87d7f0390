// Tasks: the main chain from its first task, side tasks and the daily ring as the role's level allows, kills and
// gathers counted, hand-ins checked and rewarded, and quick completion of rings.
#include <algorithm>

#include "data/cfg/TaskDailyData.h"
#include "data/cfg/TaskData.h"
#include "data/proto/proto_150.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/features/TaskBook.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/fight/FightFeature.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/TravelFeature.h"

namespace devserver {
namespace {

using config::TaskAim;
using config::TaskRow;
using config::TaskType;

// The main chain hangs together by each row's next_id, starting from this task. A new role is
// given it directly, and a veteran's walk along the chain begins here too.
constexpr int kFirstMainTask = 10001;

// Ring tasks can be done again: they are counted per day in the book and stay out of its finished
// list, which would otherwise block them for good.
bool isRing(TaskType type) {
    return type == TaskType::Daily || type == TaskType::Guild;
}

// Every completion, by hand-in or by quick completion, goes through finish, which pays the task
// and gives its successor. Tasks reach a role's held list through give, except the opening one,
// which onEnterPlay adds directly. The lasting state is in the role's TaskBook, so the feature
// itself holds none.
class TaskFeature final : public GameFeature {
    void init() override {
        handle(&TaskFeature::onHeld);
        handle(&TaskFeature::onFinished);
        handle(&TaskFeature::onAccept);
        handle(&TaskFeature::onSubmit);
        handle(&TaskFeature::onQuickComplete);
        server().feature<FightFeature>().killed.connect(
            [this](Session& player, const config::MonsterRow& monster) { count(player, TaskAim::Kill, monster.id); });
        server().feature<TravelFeature>().gathered.connect(
            [this](Session& player, const config::MonsterRow& row) { count(player, TaskAim::Gather, row.id); });
        // A new level may open side tasks or the daily ring, so the table is gone through again,
        // and this time the client is told of each addition.
        server().feature<RoleFeature>().levelledUp.connect([this](Session& player) { handOut(player, true); });
    }

    void onEnterPlay(Session& player) override {
        TaskBook& book = player.state<TaskBook>();
        // The flag is kept in the book, so the opening task is placed and the veteran's skips are
        // made once per role, not at each entry.
        if (!book.started) {
            book.started = true;
            const bool isVeteran = server().options().veteran;
            const int first = isVeteran ? skipMainChain(book) : kFirstMainTask;
            if (isVeteran) skipSideTasks(book);
            // The walk along the chain may end on an id the task table lacks; such a role starts
            // with no main task.
            if (config::TaskData.DATA1.find(first)) book.held.push_back({.id = static_cast<uint32_t>(first)});
        }
        // This runs after the skips, so that side tasks just marked as finished are not handed
        // out. Nothing is announced here; the held list carries these tasks when the client asks
        // for it.
        handOut(player, false);
    }

    void onHeld(Session& player, const proto::P15001&) {
        // The counts go first: the list draws a ring's count as it arrives.
        for (const auto& [type, done] : ringsToday(player)) {
            player.send(proto::U15022{.type = static_cast<uint8_t>(type), .num = static_cast<uint8_t>(done)});
        }
        player.send(proto::U15002{.task_list = player.state<TaskBook>().held});
    }

    void onFinished(Session& player, const proto::P15003&) {
        proto::U15004 list;
        for (const int id : player.state<TaskBook>().finished) list.task.push_back({.id = static_cast<uint32_t>(id)});
        player.send(list);
    }

    // Accepting changes nothing in the book, since tasks are handed out by the server. The reply
    // repeats the count so far, or 0 for a task the role does not hold.
    void onAccept(Session& player, const proto::P15005& request) {
        const proto::TaskProgress* held = player.state<TaskBook>().find(static_cast<int>(request.task_id));
        player.send(proto::U15006{.id = request.task_id, .value = held ? held->value : 0});
    }

    void onSubmit(Session& player, const proto::P15007& request) {
        const int id = static_cast<int>(request.task_id);
        TaskBook& book = player.state<TaskBook>();
        const TaskRow* task = config::TaskData.DATA1.find(id);
        proto::TaskProgress* held = book.find(id);
        if (!task || !held) return player.notify("没有这个任务");
        if (level(player) < task->level) return player.notify("等级不足");
        // The server counts kills and gathers; talks have nothing to count, and the other goals are counted elsewhere.
        const bool counted = task->aim_type == TaskAim::Kill || task->aim_type == TaskAim::Gather;
        if (counted && held->value < static_cast<uint32_t>(task->aim_value)) return player.notify("任务尚未完成");
        finish(player, *task);
    }

    // Finishes rings of one type for a price. A num of 0 asks for a single ring, and any other
    // value asks for all that are left today.
    void onQuickComplete(Session& player, const proto::P15021& request) {
        const config::TaskRing* ring = config::TaskDailyData.DATA2.find(request.type);
        TaskBook& book = player.state<TaskBook>();
        const auto held = std::ranges::find_if(book.held, [&](const proto::TaskProgress& entry) {
            const TaskRow* task = config::TaskData.DATA1.find(static_cast<int>(entry.id));
            return task && static_cast<int>(task->type) == request.type;
        });
        if (!ring || ring->loss.empty() || held == book.held.end()) return player.notify("没有可以完成的环任务");
        // With a maximum of 10 and 7 done, 3 are left: num 0 pays for one ring, any other num for
        // three, at three times the first listed loss. The floor of 0 covers a count already past
        // the maximum.
        const int left = std::max(ring->max - ringsToday(player)[request.type], 0);
        const int rings = request.num == 0 ? std::min(left, 1) : left;
        config::Losses price = {ring->loss.front()};
        price.front().num *= rings;
        if (rings == 0 || !server().feature<BagFeature>().take(player, price)) return player.notify("元宝不足");
        // Each ring hands out the next, which the next round finishes.
        for (int i = 0; i < rings; ++i) {
            const auto current = std::ranges::find_if(book.held, [&](const proto::TaskProgress& entry) {
                const TaskRow* task = config::TaskData.DATA1.find(static_cast<int>(entry.id));
                return task && static_cast<int>(task->type) == request.type;
            });
            if (current == book.held.end()) break;
            // The row passed on belongs to the task table, not to the held list, so it stays valid
            // when finish erases the held entry.
            finish(player, config::TaskData.DATA1.at(static_cast<int>(current->id)));
        }
    }

    /// A veteran starts with the main chain done up to its last task, whose id this returns; the rewards on the way
    /// are left out, as the veteran's bag is filled by itself.
    static int skipMainChain(TaskBook& book) {
        int id = kFirstMainTask;
        // The walk stops at the task with no successor, which is left unfinished for the role to
        // hold. The isFinished test ends it on a chain that loops back: if A leads to B and B to
        // A, A is marked and B is returned.
        for (const TaskRow* task = config::TaskData.DATA1.find(id);
             task && task->next_id != 0 && !book.isFinished(task->next_id); task = config::TaskData.DATA1.find(id)) {
            book.finished.push_back(id);
            id = task->next_id;
        }
        return id;
    }

    /// Nor does a veteran find the side tasks of the first maps waiting for it.
    static void skipSideTasks(TaskBook& book) {
        // Every side task in the table is marked, whatever its level, so handOut passes over them
        // all.
        for (const auto& [id, task] : config::TaskData.DATA1) {
            if (task.type == TaskType::Branch && !book.isFinished(id)) book.finished.push_back(id);
        }
    }

    /// Counts one kill or gather for every held task that wants it.
    void count(Session& player, TaskAim aim, int target) {
        for (proto::TaskProgress& entry : player.state<TaskBook>().held) {
            const TaskRow* task = config::TaskData.DATA1.find(static_cast<int>(entry.id));
            if (!task || task->aim_type != aim || task->aim_target != target) continue;
            // The count stops at the goal: with a goal of 3, the third kill moves it from 2 to 3,
            // and a fourth neither counts nor sends anything.
            if (entry.value >= static_cast<uint32_t>(task->aim_value)) continue;
            ++entry.value;
            player.send(proto::U15000{.id = entry.id, .value = entry.value});
        }
    }

    void finish(Session& player, const TaskRow& task) {
        TaskBook& book = player.state<TaskBook>();
        // The entry goes first because give refuses a task that is still held, and a ring with
        // only one task hands out that same task again.
        std::erase_if(book.held,
                      [&](const proto::TaskProgress& entry) { return entry.id == static_cast<uint32_t>(task.id); });
        if (!isRing(task.type)) book.finished.push_back(task.id);
        player.send(proto::U15008{.task_id = static_cast<uint32_t>(task.id)});
        player.send(proto::U15012{.task_id = static_cast<uint32_t>(task.id)});
        server().feature<BagFeature>().give(player, task.gains);

        if (isRing(task.type)) {
            const int type = static_cast<int>(task.type);
            // The count rises before handOut runs below, so after the day's last ring handOut
            // finds none left and gives no further daily task.
            const int done = ++ringsToday(player)[type];
            player.send(proto::U15022{.type = static_cast<uint8_t>(type), .num = static_cast<uint8_t>(done)});
            if (task.type == TaskType::Daily)
                server().feature<OpenActivityFeature>().countPlay(player, PlayKind::kDailyRing);
            const config::TaskRing* ring = config::TaskDailyData.DATA2.find(type);
            if (ring && done < ring->max) give(player, nextRing(task));
        } else if (task.next_id != 0) {
            give(player, task.next_id);
        }
        // A finished task may have raised the role's level or left it without a daily task, so the
        // table is checked once more.
        handOut(player, true);
    }

    /// The ring goes round its tasks of that type, in order of id.
    static int nextRing(const TaskRow& task) {
        // With ring tasks 5, 7 and 9, 7 leads to 9, and 9 finds no higher id and returns to 5. A
        // lone task leads to itself. The early return relies on the table being walked in rising
        // id order.
        int first = task.id;
        for (const auto& [id, row] : config::TaskData.DATA1) {
            if (row.type != task.type) continue;
            if (id > task.id) return id;
            first = std::min(first, id);
        }
        return first;
    }

    // Adds a task with a count of 0, and does nothing if it is already held or not in the table,
    // so callers may offer the same task repeatedly. The addition can move the held list in
    // memory, so a pointer from TaskBook::find must not be used afterwards.
    void give(Session& player, int taskId, bool tell = true) {
        TaskBook& book = player.state<TaskBook>();
        if (book.find(taskId) || !config::TaskData.DATA1.find(taskId)) return;
        book.held.push_back({.id = static_cast<uint32_t>(taskId)});
        if (tell) player.send(proto::U15011{.id = static_cast<uint32_t>(taskId)});
    }

    /// Side tasks and the daily ring come once the role reaches their level.
    void handOut(Session& player, bool tell) {
        TaskBook& book = player.state<TaskBook>();
        bool hasDaily = std::ranges::any_of(book.held, [](const proto::TaskProgress& entry) {
            const TaskRow* task = config::TaskData.DATA1.find(static_cast<int>(entry.id));
            return task && task->type == TaskType::Daily;
        });
        const config::TaskRing* daily = config::TaskDailyData.DATA2.find(static_cast<int>(TaskType::Daily));
        const bool ringsLeft = daily && ringsToday(player)[static_cast<int>(TaskType::Daily)] < daily->max;
        for (const auto& [id, task] : config::TaskData.DATA1) {
            if (task.level > level(player) || book.isFinished(id)) continue;
            if (task.type == TaskType::Branch) give(player, id, tell);
            // A role holds one daily task at a time: the first in table order that its level
            // reaches is given, and hasDaily then bars the rest of this pass.
            if (task.type == TaskType::Daily && !hasDaily && ringsLeft) {
                give(player, id, tell);
                hasDaily = true;
            }
        }
    }

    // Read and change the ring counts through here, not in the book directly: the first call on a
    // new day empties them, for all ring types together. Without that, yesterday's rings would
    // count against today's maximum.
    std::map<int, int>& ringsToday(Session& player) {
        TaskBook& book = player.state<TaskBook>();
        if (const auto today = static_cast<uint32_t>(server().today()); book.ringDay != today) {
            book.ringDay = today;
            book.ringsToday.clear();
        }
        return book.ringsToday;
    }

    int level(const Session& player) const {
        return static_cast<int>(server().feature<RoleFeature>().get(player, "role_lev"));
    }
};

const GameFeature::Registration<TaskFeature> kTaskFeatureRegistration;

}  // namespace
}  // namespace devserver
