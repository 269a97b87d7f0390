/*
 * Runs the client-side commands: runClientCmd takes a key and the line it came with, and returns
 * the text to answer with. Keys with arguments or answers of their own are tested first, then the
 * table of commands that take one number, then the table of those that take none. Arguments are
 * cut from the line by small parsers, which find runs of digits or drop a fixed number of leading
 * bytes. Most looks are changed through setOwn, which writes the player's record and fires a
 * change event, while other commands set shared flags or call the controllers directly.
 */
#include "game/chat/GMClientCommands.h"

#include <functional>
#include <random>

#include <malloc.h>

#include "data/cfg/ItemData.h"
#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "game/base/NoticeEvent.h"
#include "game/base/Notices.h"
#include "game/chat/GMCtrl.h"
#include "game/conceal/ConcealFlags.h"
#include "game/effect/FigureMarks.h"
#include "game/fight/blood/BloodFlags.h"
#include "game/guide/GuideCtrl.h"
#include "game/guide/GuideTipsCtrl.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/task/TaskCtrl.h"
#include "native/Bridge.h"
#include "sys/LayerManager.h"
#include "util/RetainedObjects.h"

namespace game::GMClientCommands {
namespace {

// Counted in bytes, not characters: a Chinese character takes three bytes in UTF-8.
constexpr size_t kTailBytes = 15;
constexpr int kCopySpread = 300;
constexpr int kTipTrigger = 2;
constexpr int kFullCollections = 3;
constexpr int kReportCollections = 4;
constexpr double kBytesPerKilobyte = 1024;
constexpr double kMillisecondsPerSecond = 1000;

/// The own figure's copies are numbered on through the whole run of the program, restarts included.
int copyNum = 0;

bool gMClientCommandsIsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// Reads the run of digits that begins at the given place and moves that place just past it: on "12
// 30" from 0 it gives 12 and leaves 2. The place moves even when the run cannot be parsed.
std::optional<int> numberAt(std::string_view line, size_t& at) {
    const size_t start = at;
    while (at < line.size() && gMClientCommandsIsDigit(line[at])) ++at;
    return engine::parseNumber<int>(line.substr(start, at - start));
}

void notice(std::string_view text) {
    showNotice(std::string(text), NoticeChannel::SPECIAL_NOTICE);
}

/// The heap in use, which is what a full collection would leave: this client frees what it lets go of at once.
double heapKilobytes() {
#ifdef __GLIBC__
    // Counts the bytes handed out by malloc, not the memory the process holds from the system.
    return static_cast<double>(mallinfo2().uordblks) / kBytesPerKilobyte;
#else
    // Without glibc there is no figure to read, so the memory command shows 0KB.
    return 0;
#endif
}

/// Nothing waits to be collected here; each round hands the heap's free pages back to the system.
void collect(int times) {
#ifdef __GLIBC__
    for (int i = 0; i < times; ++i) malloc_trim(0);
#else
    (void)times;
#endif
}

// Null while there is no own record; setOwn and copyRole then do nothing.
MainRoleVo* own() {
    return MainRoleVo::instance.get();
}

// The member pointer picks the follower's handle, as &Role::pet does. Null means either no main
// role or no such follower, and callers must allow for both.
LivethingObj* ownFollower(FigureHandle Role::*which) {
    MainRole* role = MainRole::instance.get();
    return role ? (role->*which).get() : nullptr;
}

/// Writes one of the own record's looks and announces it as the server's change would, so that the figure and its
/// followers (the artefact, the pet, the child) take it on at once.
void setOwn(int Attributes::*field, int value) {
    MainRoleVo* vo = own();
    if (!vo) return;
    // Read before the write, because the event carries both values: a look going from 3 to 8 is
    // announced as {8, 3}.
    const int64_t old = vo->*field;
    vo->*field = value;
    sys::fire(RoleInfoEvent::changeOf(field), NumberChange{value, old});
}

/// The pet's own record wears it too, since the pet draws its weapon and wing from that.
void setPetLook(int Attributes::*ownerField, int Attributes::*petField, int look) {
    // Written before setOwn fires, so that a listener that redraws the pet finds the new look in
    // its record. The cast gives null for a missing pet, and then only the own record changes.
    if (auto* pet = dynamic_cast<Role*>(ownFollower(&Role::pet))) pet->getVo().*petField = look;
    setOwn(ownerField, look);
}

/// N copies of the own figure, each a few steps from the one before, with ids that no server gives.
void copyRole(int count) {
    MainRoleVo* vo = own();
    if (!vo || !SceneCtl::instance || !SceneCtl::instance->isStarted()) return;
    // A copy, so moving it about leaves the player's own record where it is.
    ObjVo working = *vo;
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> offset(-kCopySpread, kCopySpread);
    for (int i = 0; i < count; ++i) {
        ++copyNum;
        // Both halves of the id take the running number, so the third copy is {3, 3}. A second
        // command counts on from there and does not reuse the ids of figures already made.
        working.id = {static_cast<uint32_t>(copyNum), static_cast<uint32_t>(copyNum)};
        // The offsets add up, because the working record is not reset: steps of 120 and then -50
        // put two copies at x + 120 and x + 70.
        working.x += offset(random);
        working.y += offset(random);
        // Each figure gets a record of its own, since the working one changes again in the next
        // round.
        SceneCtl::instance->createRole(std::make_shared<ObjVo>(working));
    }
}

void triggerGuide(const std::array<int, 3>& numbers) {
    const auto [kind, trigger, object] = numbers;
    // The first number picks the controller: 2 means a tip, anything else a guide. An object of 0
    // means none, so "2 5 0" triggers tip 5 without an object.
    if (kind == kTipTrigger) {
        GuideTipsCtrl::instance->triggerTips(static_cast<GuideTriggerType>(trigger),
                                             object == 0 ? std::nullopt : std::optional(object));
    } else {
        GuideCtrl::instance->triggerGuide(static_cast<GuideTriggerType>(trigger),
                                          object == 0 ? Value() : Value(object));
    }
}

void recordRetention(int mode) {
    // Any number but 1 starts the recording; 1 lists what is still alive, stops the recording and
    // shows the count.
    if (mode != 1) {
        util::RetainedObjects::setRecording(true);
        engine::logInfo("开启弱引用记录");
        return;
    }
    collect(kReportCollections);
    for (const std::string& label : util::RetainedObjects::liveLabels()) engine::logInfo("{}", label);
    util::RetainedObjects::setRecording(false);
    notice(retentionReport());
    engine::logInfo("关闭弱引用记录");
}

std::string deviceLanguage() {
    switch (engine::Device::instance->getCurrentLanguage()) {
        case engine::Language::TraditionalChinese: return "繁体zh-TW";
        case engine::Language::Chinese: return "简体";
        case engine::Language::English: return "英语";
        case engine::Language::Other: break;
    }
    // Reached by Other and by any value without a case above.
    return "其他什么鬼语言";
}

using NumberCommand = std::function<void(int)>;

/// The commands that take the first number of the line.
const std::map<std::string_view, NumberCommand>& numberCommands() {
    // Built on the first call and kept. The keys are views of string literals, which last as long
    // as the program; a key made at run time would dangle. For the on/off switches 1 means on and
    // any other number off.
    static const std::map<std::string_view, NumberCommand> commands{
        {"时装", [](int skin) { setOwn(&Attributes::skin_fashion, skin); }},
        {"坐骑", [](int skin) { setOwn(&Attributes::skin_steed, skin); }},
        {"龙魂",
         [](int skin) {
             // Besides the change event, the main role is told directly to update its looks, if
             // there is one.
             setOwn(&Attributes::skin_dragon_soul, skin);
             if (MainRole* role = MainRole::instance.get()) role->updateLooks();
         }},
        {"神兵", [](int skin) { setOwn(&Attributes::skin_weapon, skin); }},
        {"翅膀", [](int skin) { setOwn(&Attributes::skin_wing, skin); }},
        {"法宝", [](int skin) { setOwn(&Attributes::skin_fabao, skin); }},
        {"孩子", [](int skin) { setOwn(&Attributes::child_skin, skin); }},
        {"宠物时装", [](int skin) { setOwn(&Attributes::skin_pet, skin); }},
        {"宠物神兵", [](int look) { setPetLook(&Attributes::skin_pet_weapon, &Attributes::skin_weapon, look); }},
        {"宠物背饰", [](int look) { setPetLook(&Attributes::skin_pet_wing, &Attributes::skin_wing, look); }},
        {"称号",
         [](int title) {
             if (own()) own()->title = title;
         }},
        {"屏蔽帧频峰值", [](int frames) { concealFlags.ConcealLimitFrame = frames; }},
        {"内存清理峰值", [](int kilobytes) { concealFlags.ConcealMemoryMax = kilobytes; }},
        {"展示物件原点", [](int on) { figureMarks.showObjPos = on == 1; }},
        {"物件点击区域", [](int on) { figureMarks.showObjArea = on == 1; }},
        {"屏蔽飘血", [](int on) { bloodFlags.ignoreBlood = on == 1; }},
        {"屏蔽主界面",
         [](int hide) {
             if (hide == 1) return sys::LayerManager::instance->hideMainUI();
             sys::LayerManager::instance->showMainUI();
         }},
        {"美人画卷",
         [](int part) {
             // Part 0 opens the view with its default parameters; any other number is passed on as
             // the part to show.
             GuideCtrl::instance->openPaintView(part == 0 ? PaintViewParam{}
                                                          : PaintViewParam{.isShow = true, .part = part});
         }},
        {"战场状态", [](int status) { setOwn(&Attributes::battle_status, status); }},
        {"复制角色", copyRole},
        {"打印弱引用", recordRetention},
    };
    return commands;
}

/// The commands that need no number.
const std::map<std::string_view, std::function<void()>>& plainCommands() {
    // The instances are looked up when a command runs, not when the table is built, so the table
    // may be built before they exist.
    static const std::map<std::string_view, std::function<void()>> commands{
        {"自动任务", [] { TaskCtrl::instance->setAutoDoTask(!TaskCtrl::instance->isAutoDoTask()); }},
        {"开始静默下载", [] { native::Bridge::instance->setJMDownLoaderEnable(true); }},
        {"停止静默下载", [] { native::Bridge::instance->setJMDownLoaderEnable(false); }},
        {"显示DisplayStats", [] { engine::Engine::instance->setDisplayStats(true); }},
        {"隐藏DisplayStats", [] { engine::Engine::instance->setDisplayStats(false); }},
        {"内存占用",
         [] {
             collect(kFullCollections);
             notice(fmt::format("逻辑内存:{:.0f}KB", heapKilobytes()));
         }},
        {"设备语言", [] { notice("当前设备语言:" + deviceLanguage()); }},
    };
    return commands;
}

}  // namespace

std::optional<int> firstNumber(std::string_view line) {
    // A line without digits gives npos, which is cut down to the line's length so that one
    // comparison covers it. Signs are not read: "-5" gives 5.
    const size_t start = std::min(line.find_first_of("0123456789"), line.size());
    if (start == line.size()) return std::nullopt;
    size_t at = start;
    return numberAt(line, at);
}

// Finds the first three runs of digits parted by single blanks. In "7  1 2 3" the try from 7 fails
// on the double blank, and the search goes on to give 1, 2 and 3.
std::optional<std::array<int, 3>> threeNumbers(std::string_view line) {
    for (size_t start = 0; start < line.size(); ++start) {
        // Starts only at the head of a run. Otherwise a run that failed to parse would be tried
        // again without its first digit and could yield a wrong number.
        if (!gMClientCommandsIsDigit(line[start]) || (start > 0 && gMClientCommandsIsDigit(line[start - 1]))) continue;
        std::array<int, 3> numbers{};
        size_t at = start;
        bool found = true;
        for (size_t i = 0; i < numbers.size() && found; ++i) {
            if (i > 0) {
                // Exactly one blank between the runs.
                found = at + 1 < line.size() && line[at] == ' ' && gMClientCommandsIsDigit(line[at + 1]);
                // Steps over the blank. After a failed test the place no longer matters, as the
                // next start sets it anew.
                ++at;
            }
            const auto number = found ? numberAt(line, at) : std::nullopt;
            found = number.has_value();
            if (found) numbers[i] = *number;
        }
        if (found) return numbers;
    }
    return std::nullopt;
}

// A line of 15 bytes or fewer has no tail; one of 18 bytes gives its last 3.
std::string_view tail(std::string_view line) {
    return line.size() > kTailBytes ? line.substr(kTailBytes) : std::string_view();
}

std::string findItems(std::string_view fragment) {
    std::string lines;
    for (const auto& [id, item] : config::ItemData.DATA1) {
        // A plain byte search, so case counts. An empty fragment is found in every name and lists
        // the whole table.
        if (item.name.find(fragment) != std::string::npos) lines += fmt::format("{}:{}\n", item.name, id);
    }
    return lines.empty() ? "没有找到相应物品ID" : lines;
}

std::string retentionReport() {
    return fmt::format("弱引用剩余{}", util::RetainedObjects::liveLabels().size());
}

// The answer is a result text, kNumbersMissing when needed digits are absent, or kDone. A key that
// matches nothing also ends in kDone.
std::string runClientCmd(std::string_view key, std::string_view line) {
    if (key == "查找物品") return findItems(tail(line));
    if (key == "缓存debug") return fmt::format("{}", fmt::join(GMCtrl::instance->getDebugCache(), ""));
    if (key == "战力变化") {
        const auto from = engine::parseNumber<int64_t>(engine::trim(tail(line)));
        sys::fire(NoticeEvent::SHOW_ZDL_CHANGE, from);
        return std::string(kDone);
    }
    if (key == "跳跃调整" || key == "触发引导") {
        const auto numbers = threeNumbers(line);
        if (!numbers) return std::string(kNumbersMissing);
        if (key == "触发引导") {
            triggerGuide(*numbers);
        } else {
            JumpMaxDis = static_cast<float>((*numbers)[0]);
            JumpSpeed = static_cast<float>((*numbers)[1]);
            // The third number is given in milliseconds. The divisor is a double, so 250 becomes
            // 0.25 and not 0.
            JumpMinTime = static_cast<float>((*numbers)[2] / kMillisecondsPerSecond);
        }
        return std::string(kDone);
    }
    if (const auto found = numberCommands().find(key); found != numberCommands().end()) {
        const auto number = firstNumber(line);
        // Checked before the call, so a command that lacks its number changes nothing.
        if (!number) return std::string(kNumbersMissing);
        found->second(*number);
        return std::string(kDone);
    }
    if (const auto found = plainCommands().find(key); found != plainCommands().end()) found->second();
    return std::string(kDone);
}

}  // namespace game::GMClientCommands
