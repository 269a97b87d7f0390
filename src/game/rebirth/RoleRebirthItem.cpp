/*
 * Fills one lucky-task card from its progress record and its table row, then sends a tap to the
 * matching controller. The state from luckyStateOf decides whether the card can be tapped, whether
 * the shoes button shows and which mark stays. Texts are formatted from the layout's own strings,
 * which are cached before the first write so that a card can be filled again. Taps read the same
 * record that filled the card.
 */
#include "game/rebirth/RoleRebirthItem.h"

#include "data/cfg/LevStepData.h"
#include "data/table/TextFormat.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/CommonCtrl.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/rebirth/BeautyRebirthRules.h"
#include "game/task/TaskCtrl.h"

namespace game {
namespace {

constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr std::string_view kNotOpen = "notOpen.png";

// The lucky tasks that lead somewhere other than a jump.
constexpr int kDailyTask = 1;
constexpr int kSectTask = 2;
constexpr int kEscort = 11;
// The types that TaskCtrl takes, numbered apart from the task ids above: task 1 starts type 3 and
// task 2 starts type 4.
constexpr int kDailyTaskType = 3;
constexpr int kSectTaskType = 4;

}  // namespace

void RoleRebirthItem::init() {
    _uiPath = "src/data/ui/rebirth/TaskItem";
    on("onClick", &RoleRebirthItem::onClick);
    on("shoesButtonOnClick", &RoleRebirthItem::shoesButtonOnClick);
}

void RoleRebirthItem::openViewCallBack() {
    const proto::LuckyTaskProgress& entry = _param;
    const config::RebirthSource* row = config::LevStepData.DATA1.find(entry.id);
    int shownMax = entry.max;

    // The card starts closed, with no shoes button and no tap, and only the Open case below
    // unlocks it.
    setVisible("shoesButton", false);
    engine::Button& card = button("Button_3");
    card.setEnabled(false);
    // The strip behind the card must see the touch to be dragged.
    card.setSwallowTouches(false);

    auto& state = get<engine::Sprite>("state");
    switch (beauty_rebirth::luckyStateOf(entry, beauty_rebirth::LuckyContext::ofRole())) {
        case beauty_rebirth::LuckyState::Unavailable:
            // An unavailable task shows a most of 0 in place of the record's.
            shownMax = 0;
            state.loadCSprite(kCommonSheet, kNotOpen);
            break;
        case beauty_rebirth::LuckyState::Open:
            // Limited to the two tasks that shoesButtonOnClick can fly to.
            setVisible("shoesButton", entry.id == kDailyTask || entry.id == kSectTask);
            card.setEnabled(true);
            state.setVisible(false);
            break;
        // A task done to its most keeps the layout's mark and stays disabled.
        case beauty_rebirth::LuckyState::Done: break;
    }

    setText("count", config::formatText(templateOf("count"), {entry.count, shownMax}));
    setText("getnumber", config::formatText(templateOf("getnumber"), {row ? row->value : 0}));
    // Without a table row the points show as 0 and the empty name clears both name texts.
    convertName(row ? std::string_view(row->desc) : std::string_view());
}

// The first call for a name must come before setText writes to that widget, or the cache would
// keep an already formatted string. The returned reference stays valid as more names are added,
// because map nodes do not move.
const std::string& RoleRebirthItem::templateOf(std::string_view name) {
    auto kept = _templates.find(name);
    if (kept == _templates.end()) kept = _templates.emplace(std::string(name), text(name).getString()).first;
    return kept->second;
}

void RoleRebirthItem::convertName(std::string_view desc) {
    // By the length in bytes, three to a character.
    const auto part = [desc](size_t from, size_t count) { return desc.substr(from * 3, count * 3); };
    std::string first;
    std::string second;
    // Twelve bytes, four characters, become two lines of two; nine bytes split as two and one; six
    // bytes stay on one line. A name of another length leaves both texts empty.
    switch (desc.size()) {
        case 12: first = fmt::format("{}\n{}", part(0, 2), part(2, 2)); break;
        // The two texts stand at one place, so the third character sits centred on the second line.
        case 9:
            first = fmt::format("{}\n", part(0, 2));
            second = fmt::format("\n{}", part(2, 1));
            break;
        case 6: first = std::string(desc); break;
        default: break;
    }
    setText("name1", first);
    setText("name2", second);
}

// A touch that dragged the strip is dropped first. The check is skipped when no owner has been
// set.
void RoleRebirthItem::onClick() {
    if (_touchMoved && _touchMoved()) return;
    switch (_param.id) {
        case kDailyTask: TaskCtrl::instance->autoStartByType(kDailyTaskType); break;
        case kSectTask: TaskCtrl::instance->autoStartByType(kSectTaskType); break;
        case kEscort: ConvoyCtrl::instance->finConvoyStartWay(); break;
        default: {
            const config::RebirthSource* row = config::LevStepData.DATA1.find(_param.id);
            if (row && row->jump_id) sys::JumpManager::jumpToView(*row->jump_id);
            // Returns before cleanView, which only the three named tasks reach; a task with no row
            // or no jump id does nothing.
            return;
        }
    }
    CommonCtrl::instance->cleanView();
}

// Each task id has its own flight type, and cleanView runs after either one.
void RoleRebirthItem::shoesButtonOnClick() {
    if (_param.id == kDailyTask) TaskCtrl::instance->autoFlyByType(kDailyTaskType);
    if (_param.id == kSectTask) TaskCtrl::instance->autoFlyByType(kSectTaskType);
    CommonCtrl::instance->cleanView();
}

}  // namespace game
