/*
 * Carries the beauties between the server, the model and the rest of the game. After login it
 * requests the list; a full list or an update of one beauty goes into the model first, then the
 * companion is chosen again, and then events tell the listeners, who thus find the new state.
 * Stars live apart, in the appearance collection, so the red-dot check joins both sources with the
 * costs from the tables.
 */
#include "game/meiren/MeiRenCtrl.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/OutlookData.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/login/LoginEvent.h"
#include "game/meiren/MeiRenEvent.h"
#include "game/meiren/MeiRenView.h"
#include "game/notice/NoticeCtrl.h"
#include "game/scene/livething/Companion.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<MeiRenCtrl> kModule("meiren");

constexpr std::string_view kAtom = "fun_open_meiRen";
/// The type of the `extra` entry that holds a star.
constexpr int8_t kStarExtra = 17;
/// The currency that pays for the costs whose item is of group 0.
constexpr AttributeKey assets_jiban{"assets_jiban"};

// The function's entry point for the rest of the game; an opening parameter that is not a number
// counts as 0, no beauty asked for.
const FuncOpenRegistration kEntry(
    kAtom,
    {.button = FuncButton::Menu,
     .openView = [](const Value& param) { MeiRenCtrl::instance->openView(param.isNumber() ? param.asInt() : 0); },
     .checkRedPoint = [] { MeiRenCtrl::instance->checkRedPoint(); },
     .getAllPower = [](const Value&) { return MeiRenCtrl::instance->getAllPower(); }});

}  // namespace

void MeiRenCtrl::init() {
    listen(LoginEvent::LoginSuccess, &MeiRenCtrl::sendMeiRenInfo);
    registerGameNetCallback(&MeiRenCtrl::onList);
    registerGameNetCallback(&MeiRenCtrl::onOne);
}

void MeiRenCtrl::openView(int beautyId) {
    // The wanted id travels inside the list, so it is set before the list is handed to the window.
    // Closing first makes a window that is already open start again with it.
    _model.setWanted(beautyId);
    MeiRenView& window = view<MeiRenView>();
    window.close();
    window.open(_model.list());
}

void MeiRenCtrl::sendUpgrade(int beautyId) {
    sendGameNetProto(proto::P20723{.id = proto::fit(beautyId)});
}

void MeiRenCtrl::sendMeiRenInfo() {
    sendGameNetProto(proto::P20720{});
}

engine::Node* MeiRenCtrl::getViewNode(std::string_view name) {
    MeiRenView* open = shown<MeiRenView>();
    return open ? open->getNodeByName(name) : nullptr;
}

engine::Node* MeiRenCtrl::getReturnButton() {
    MeiRenView* open = shown<MeiRenView>();
    return open ? open->getReturnButton() : nullptr;
}

void MeiRenCtrl::onList(const proto::U20721& message) {
    // The stars reach the collection before any event below is fired, so a listener that asks for
    // a star gets the new one.
    for (const proto::MeiRenEntry& entry : message.list) {
        HuanXingCtrl::instance->newActiveFashionReturn(
            {.id = meiren::outlookId(entry.id), .extra = {{.type = kStarExtra, .value = entry.star}}}, true);
    }
    // Read before setFullList, which sets the flag; afterwards the first list could not be told
    // from later ones.
    const bool first = !_model.hasFullList();
    const std::optional<proto::MeiRenEntry> added = _model.setFullList(message.list);
    chooseCompanion();
    // On the first list each beauty is announced with `true`, as already held. `added` is empty
    // then, so the flow goes on to UPDATE_INFO.
    if (first) {
        for (const proto::MeiRenEntry& entry : message.list) {
            sys::fire(MeiRenEvent::ACHIEVEMENT, int{entry.id}, int{entry.step}, true);
        }
    }
    if (added) {
        sys::fire(MeiRenEvent::ACTIVATE, int{added->id});
        sys::fire(MeiRenEvent::ACHIEVEMENT, int{added->id}, int{added->step}, false);
        return;
    }
    sys::fire(MeiRenEvent::UPDATE_INFO, _model.list());
}

void MeiRenCtrl::onOne(const proto::U20722& message) {
    // A breakthrough lands on level 0 of the next stage: from (1, 10) to (2, 0) shows the effect,
    // while a beauty at (1, 0) has broken through nothing.
    if (message.step > 1 && message.lev == 0) NoticeCtrl::instance->showCenterEff("breach_success");
    _model.setOne(message);
    chooseCompanion();
    sys::fire(MeiRenEvent::ACHIEVEMENT, int{message.id}, int{message.step}, false);
    sys::fire(MeiRenEvent::UPDATE_INFO, _model.list());
    checkRedPoint();
}

void MeiRenCtrl::chooseCompanion() {
    const int id = _model.companion();
    // Model 0 stands for no companion; otherwise the model number is the base plus the beauty's
    // id.
    companionLook.model = id == 0 ? 0 : kCompanionModelBase + id;
}

bool MeiRenCtrl::isCovered(const config::ItemAmount& cost) {
    const config::ItemRow* item = config::ItemData.DATA1.find(cost.base_id);
    if (item && item->group == 0) {
        // Before the role exists its balance counts as 0, so a positive cost is not covered.
        return (MainRoleVo::instance ? MainRoleVo::instance->get(assets_jiban) : 0) >= cost.num;
    }
    return util::Tools::isEnough(cost);
}

// Goes through the catalogue in the order of display. An owned beauty has a dot when her next step
// or her next star can be paid, one not owned when the first cost of her activation can. The
// function's own dot is the sum of these and goes out after the loop.
std::optional<int> MeiRenCtrl::checkRedPoint(bool firstOnly) {
    bool any = false;
    for (const config::BeautyRow* beauty : _model.catalogue()) {
        const int id = beauty->id;
        const int outlookId = meiren::outlookId(id);
        const int star = HuanXingCtrl::instance->getStarNumById(outlookId);
        const config::OutlookStarStep* starRow = HuanXingCtrl::getStepData(outlookId, star);

        if (const proto::MeiRenEntry* owned = _model.owned(id)) {
            // An update of one beauty changes the kept list but not the owned entry, so the kept
            // record wins: after a level-up from 4 to 5 the cost is that of level 6.
            const proto::MeiRenEntry& record = _model.record(id) ? *_model.record(id) : *owned;
            bool itemDot = false;
            bool starDot = false;
            const config::GrowthLine* line = meiren::growthLine(*beauty);
            const meiren::NextStep next =
                line ? meiren::nextStep(*line, record.step, record.lev) : meiren::NextStep{meiren::NextStep::kMissing};
            // A line without the row of the next level is a fault of the tables, which ends the whole check.
            if (next.kind == meiren::NextStep::kMissing) return std::nullopt;
            // At the last level of the last stage there is no row and so no cost; the star below
            // can still give her a dot.
            if (const config::ItemAmount* cost = next.cost(); cost && isCovered(*cost)) itemDot = true;
            if (star < config::MEIREN_MAX_STAR && starRow && !starRow->cost.empty() &&
                util::Tools::isEnough(starRow->cost.front())) {
                itemDot = true;
                starDot = true;
            }
            any = any || itemDot;
            if (firstOnly && itemDot) return id;
            sys::fire(MeiRenEvent::UPDATE_RED_POINT, id, itemDot, starDot);
            continue;
        }
        // Not owned: both dots follow the activation cost.
        if (!beauty->loss.empty() && util::Tools::isEnough(beauty->loss.front())) {
            any = true;
            if (firstOnly) return id;
            sys::fire(MeiRenEvent::UPDATE_RED_POINT, id, true, true);
            continue;
        }
        sys::fire(MeiRenEvent::UPDATE_RED_POINT, id, false, false);
    }
    sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = std::string(kAtom), .value = "", .showBtn = any});
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, std::string(kAtom), any);
    return std::nullopt;
}

}  // namespace game
