/*
 * Plays a task's story line by line over the scene and hands the task in at its end. Opening
 * queues the line ids and calls showTalk, which takes one id, shows its text and figure and sets a
 * timer that calls it again; a tap goes the same way through continueTalk. An empty queue leads to
 * finishTalk, which submits and closes. Opening hides the other screens and stops the automatic
 * tasks, and closeViewCallBack undoes both.
 */
#include "game/task/TaskView.h"

#include "data/cfg/Lang.h"
#include "data/cfg/LevStepData.h"
#include "data/cfg/NpcData.h"
#include "data/cfg/TaskData.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/conceal/ConcealFlags.h"
#include "game/guide/GuideCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/task/TaskCtrl.h"
#include "game/task/TaskTexts.h"
#include "game/weather/WeatherCtrl.h"
#include "sys/TimerManager.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

using Speaker = config::StoryLine::Speaker;

constexpr std::string_view kTalkToken = "task_talk_timer";
constexpr float kStripRise = 120;
constexpr float kStripSeconds = 0.3F;
constexpr std::string_view kPlayerFigure = "1";

std::string speakerLine(std::string_view name, std::string_view line) {
    return fmt::format("<font color='#8FFE00'>{}:</font>{}", name, line);
}

}  // namespace

void TaskView::init() {
    _uiPath = "src/data/ui/task/TaskUI";
    setLayer(sys::LayerManager::instance->getFreshManLayer());
    setNeedPlaySoundEffect(false);
    on("continueTalk", &TaskView::continueTalk);
    on("finishTalk", &TaskView::finishTalk);
}

void TaskView::openViewCallBack() {
    // This flag and the task stop below must both be taken back in closeViewCallBack, or the tasks
    // would stay halted after the talk.
    concealFlags.FullViewOpen = true;
    GuideCtrl::instance->setStopTask(true);

    _task_id = _param.taskId;
    // The rich text that replaces the layout's plain one is kept, since showSpeaker writes each
    // line into it; it must exist before showTalk runs.
    _desc = util::Tools::ConvertTextToRichText(get<engine::Text>("desc"), "").richText;
    _story_list.assign(_param.story.begin(), _param.story.end());

    sys::LayerManager::instance->hideAllUI();
    SceneCtl::instance->setSceneShow(true);
    showTalk();
    if (!isOpen()) return;  // a talk without lines is over at once

    engine::Node& strip = node("downBg");
    // The strip starts 120 below its layout place and rises back to it within 0.3 seconds.
    const engine::Vec2 place = strip.getPosition();
    strip.setPosition(place - engine::Vec2{0, kStripRise});
    strip.runAction(engine::action::moveTo(kStripSeconds, place));
}

void TaskView::closeViewCallBack() {
    // Whichever way the window closes, a restart included, the screen comes back and the tasks run again.
    sys::LayerManager::instance->showAllUI();
    concealFlags.FullViewOpen = false;
    if (GuideCtrl::instance) GuideCtrl::instance->setStopTask(false, true);
    _spine = {};
    _story_list.clear();
}

void TaskView::showTalk() {
    if (_story_list.empty()) return finishTalk();
    const int lineId = _story_list.front();
    // The id leaves the queue before its row is looked up, so a missing row is skipped by the call
    // below and the recursion ends with the queue.
    _story_list.pop_front();

    const config::StoryLine* line = config::TaskData.DATA3.find(lineId);
    if (!line) {
        engine::logWarning("Task {} has no story line {}", _task_id, lineId);
        return showTalk();
    }
    showSpeaker(*line);
    // A line left untouched gives way to the next after kLineMs; the token lets a tap or the end
    // of the talk cancel this timer.
    addTimer(kLineMs, &TaskView::showTalk, {.token = kTalkToken});
    WeatherCtrl::instance->ceckWeather(line->weather);
    // The backdrop goes off first, and addSpine turns it on again only for a line that has a
    // figure.
    setVisible("blackBg", false);
    addSpine(*line);
}

void TaskView::showSpeaker(const config::StoryLine& line) {
    std::string name;
    switch (line.type) {
        case Speaker::Companion: {
            const auto& companions = config::LevStepData.DATA7;
            // A story line names the companion by its model and not by the table's key, so the
            // rows are searched.
            const auto companion =
                std::ranges::find_if(companions, [&](const auto& row) { return row.second.model_id == line.spine; });
            if (companion == companions.end()) return;
            name = companion->second.name;
            break;
        }
        case Speaker::EndNpc: {
            const config::TaskRow* task = config::TaskData.DATA1.find(_task_id);
            if (task && task->end_npc.isNpc()) {
                if (const auto* npc = config::NpcData.npc.find(task->end_npc.npc_id)) name = npc->name;
            }
            break;
        }
        case Speaker::Player: name = config::lang[TaskTexts::kPlayerSpeaker]; break;
        default: return;
    }
    _desc->reset(speakerLine(name, line.desc));
}

void TaskView::addSpine(const config::StoryLine& line) {
    // The last speaker's figure goes before the early return, so a line without a figure leaves
    // none standing.
    if (_spine) _spine->removeFromParent();
    _spine = {};
    if (line.spine.empty() || line.spine == "0") return;

    std::string folder = line.spine;
    std::string file = line.spine_key;
    std::string animation = line.spine_name;
    // The player's figure ignores the file and animation named in the line and goes by the role's
    // sex, where 0 is a woman; without role data the man's figure is used.
    if (line.spine == kPlayerFigure) {
        const bool isWoman = MainRoleVo::instance && MainRoleVo::instance->role_sex == 0;
        folder = isWoman ? "createRoleNv" : "createRoleNan";
        file = animation = isWoman ? "nv" : "nan";
    }
    const std::string path = fmt::format("res/spine/{}/{}", folder, file);
    engine::Node& holder = node("spineNode");
    auto& figure = holder.add<engine::SkeletonAnimation>(path + ".json", path + ".atlas");
    figure.setTimeScale(1);
    figure.setAnimation(animation);
    // The table gives the scale in percent: 80 becomes 0.8, and with spine_sx at 1 the width
    // becomes -0.8, which mirrors the figure.
    const float scale = static_cast<float>(line.scale) / 100;
    figure.setScale({line.spine_sx == 1 ? -scale : scale, scale});
    holder.setPosition({static_cast<float>(line.spine_x), static_cast<float>(line.spine_y)});
    _spine = figure;
    setVisible("blackBg", true);
}

void TaskView::continueTalk() {
    // Without this the timer of the line just skipped would still fire and cut the next line
    // short.
    sys::TimerManager::instance->removeTimerWithToken(kTalkToken);
    showTalk();
}

void TaskView::finishTalk() {
    // Reached from a tap as well as from an emptied queue, so a timer may still be waiting; it
    // must not call showTalk after the window has closed.
    sys::TimerManager::instance->removeTimerWithToken(kTalkToken);
    _story_list.clear();
    TaskCtrl::instance->submitTask(_task_id);
    close();
    // The talk stopped the stand count; a role left standing starts it again, so that it still runs or hunts.
    if (MainRole::instance) TaskCtrl::instance->roleStatusChange(MainRole::instance->getCurStateID());
}

}  // namespace game
