/*
 * Keeps the role's appearance collection and totems in step with the server, and answers the
 * window's pages about them. At login it requests both, and the net callbacks write each reply
 * into `_model` before firing the event that tells the pages to redraw, so a listener can read the
 * new state at once. The title events feed the same model through the same handlers. The dot
 * checks read the model, the config tables and the bag, then publish their results as events.
 */
#include "game/huanxing/HuanXingCtrl.h"

#include <algorithm>
#include <array>

#include "data/cfg/AttrData.h"
#include "data/cfg/FabaoData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/LookHooks.h"
#include "game/base/BaseView.h"
#include "game/base/Notices.h"
#include "game/common/TabPage.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/huanxing/FashionEvent.h"
#include "game/huanxing/HuanXingTexts.h"
#include "game/huanxing/TotemEvent.h"
#include "game/login/LoginEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/title/TitleCtrl.h"
#include "game/title/TitleEvent.h"
#include "game/tools/Costs.h"
#include "sys/EventManager.h"

namespace game {
namespace {

const sys::ModuleRegistration<HuanXingCtrl> kModule("huanxing");
const TabHostRegistration<HuanXingCtrl> kTabs("HuanXingCtrl");
// The lambdas read `instance` when they are called, not when this static object is built, so the
// registration can run before the module exists.
const LookHooksRegistration kLookCollection(
    {.find = &HuanXingCtrl::findOutlookData,
     .attrs = [](int64_t id, std::optional<int> star) { return HuanXingCtrl::instance->getOutLookAttr(id, star); },
     .isActive = [](int id) { return HuanXingCtrl::instance->isActFashion(id); },
     .activate = [](int id) { HuanXingCtrl::instance->activeFashion(id); }});
const FuncOpenRegistration kEntry("fun_open_huanxing", {.button = FuncButton::MenuOrSwitch,
                                                        .tab = "FaBao",
                                                        .hasTabDots = true,
                                                        .getAllPower = [](const Value& param) {
                                                            return HuanXingCtrl::instance->getAllPower(param);
                                                        }});

// These two tabs stand outside `kGroupTabs` because neither shows an appearance group. `checkPop`
// therefore tests for them before it looks a tab up in the table.
constexpr std::string_view kTotemTab = "FaBao";
constexpr std::string_view kHuanhuaTab = "HuanHua";

// Ties a window tab to the group its page shows. The tab text is also the key under which `init`
// files the tab's entries in `_strong`, so `checkGroup` finds them by the same name.
struct GroupTab {
    std::string_view tab;
    int group;
};

/// The tabs of the window that show a group page.
constexpr std::array kGroupTabs{
    GroupTab{"Fashion", config::OUTLOOK::FASHION},
    GroupTab{"Title", config::OUTLOOK::TITLE},
    GroupTab{"Headbg", config::OUTLOOK::HEADBG},
    GroupTab{"Bubble", config::OUTLOOK::BUBBLE},
    GroupTab{"Mount", config::OUTLOOK::MOUNT},
    GroupTab{"Weapon", config::OUTLOOK::WEAPON},
    GroupTab{"Wing", config::OUTLOOK::WING},
    GroupTab{"PetWing", config::OUTLOOK::PETWING},
    GroupTab{"Child", config::OUTLOOK::CHILD},
    GroupTab{"Toy", config::OUTLOOK::TOY},
    GroupTab{"Dragonsoul", config::OUTLOOK::DRAGONSOUL},
};

}  // namespace

HuanXingCtrl::HuanXingCtrl() : _model(config::lang[HuanXingTexts::kOverview]) {}

void HuanXingCtrl::init() {
    for (const GroupTab& tab : kGroupTabs) {
        // The order of the pair matters: `checkGroup` addresses it by index, writing to 0 whether
        // something can be activated and to 1 whether a star can be raised.
        std::array<StrongEntry, 2>& entries = _strong[std::string(tab.tab)];
        entries[0] = {.type = std::string(tab.tab), .value = Value("1"), .status = 1};
        entries[1] = {.type = std::string(tab.tab), .value = Value("2"), .status = 2};
    }
    _totemStrong = {.type = std::string(kTotemTab), .value = Value("")};

    listen(LoginEvent::LoginSuccess, &HuanXingCtrl::sendNeedMessage);
    registerGameNetCallback(&HuanXingCtrl::onCollection);
    registerGameNetCallback(&HuanXingCtrl::onActivated);
    registerGameNetCallback(&HuanXingCtrl::onWorn);
    registerGameNetCallback(&HuanXingCtrl::onRemoved);
    registerGameNetCallback(&HuanXingCtrl::onStar);
    registerGameNetCallback(&HuanXingCtrl::onLevel);
    registerGameNetCallback(&HuanXingCtrl::onTotalAttr);
    registerGameNetCallback(&HuanXingCtrl::onTotems);
    followTitles();
}

void HuanXingCtrl::followTitles() {
    /// The star's entry of an appearance's `extra` list.
    static constexpr int8_t kStarExtra = 17;
    const auto starExtra = [](int star) { return proto::OutlookExtras{{.type = kStarExtra, .value = star}}; };
    // The owned list is taken over silently, since it reports titles the role already has and a
    // notice for each would be wrong. The worn title comes from the role object, so it is set only
    // once that object exists.
    listen(TitleEvent::OWNED_LISTED, [this, starExtra](const proto::U16301& owned) {
        if (MainRoleVo::instance) getOnFashionReturn(config::OUTLOOK::TITLE, MainRoleVo::instance->title, true);
        for (const proto::TitleOwned& title : owned.list) {
            // A title without a catalogue row is left out of the collection.
            if (!getCfgById(title.id)) continue;
            newActiveFashionReturn({.id = title.id, .extra = starExtra(title.star)}, true);
        }
    });
    listen(TitleEvent::PUT_ON, [this](int id) { getOnFashionReturn(config::OUTLOOK::TITLE, id, false); });
    listen(TitleEvent::GAINED, [this, starExtra](int id) {
        // The gain carries no star. A title already in the collection is a renewal and keeps the star it has; its
        // price and its bonus would otherwise read star 0 until the next list.
        const int star = isActFashion(id) ? getStarNumById(id) : 0;
        // Goes through the title variant, which updates the pages without the activation notice or
        // the activation event.
        newActiveTitleReturn({.id = id, .extra = starExtra(star)});
    });
}

// The catalogue

const config::OutlookRow* HuanXingCtrl::findOutlookData(int64_t id) {
    const config::OutlookRow* row = getCfgById(id);
    // Rows whose `show` is not 1 count as not found here, while `getCfgById` alone still returns
    // them to the rest of the controller.
    return row && row->show == 1 ? row : nullptr;
}

const config::OutlookStarStep* HuanXingCtrl::getStepData(int64_t id, int star) {
    const auto* steps = config::OutlookData.starStep.find(id);
    if (!steps) return nullptr;
    // Matches on the step's `lev` and not on its place in the list, so the steps need not start at
    // 0 or be free of gaps. A star without a step gives null.
    const auto step = std::ranges::find(*steps, star, &config::OutlookStarStep::lev);
    return step == steps->end() ? nullptr : &*step;
}

std::optional<int> HuanXingCtrl::groupOfTab(std::string_view tab) {
    const auto found = std::ranges::find(kGroupTabs, tab, &GroupTab::tab);
    return found == kGroupTabs.end() ? std::nullopt : std::optional(found->group);
}

const std::map<int, std::vector<const config::OutlookRow*>>* HuanXingCtrl::getCfgList(int group) const {
    const OutlookGroup* shown = _model.group(group);
    return shown ? &shown->categories : nullptr;
}

const std::vector<OutlookTreeEntry>* HuanXingCtrl::getTreeList(int group) const {
    const OutlookGroup* shown = _model.group(group);
    return shown ? &shown->tree : nullptr;
}

// The role's collection

const config::OutlookRow* HuanXingCtrl::hasOnIdData(int group) const {
    const std::optional<int> worn = hasOnId(group);
    // An id of 0 means that nothing is worn, just like no entry at all. Both fall through to the
    // first activated appearance of the group, in the order of the active list, and then to null.
    if (worn && *worn != 0) return getCfgById(*worn);
    for (const int id : _model.activeOutLookList()) {
        const config::OutlookRow* row = getCfgById(id);
        if (row && row->group == group) return row;
    }
    return nullptr;
}

int HuanXingCtrl::getStarNumById(int64_t id) const {
    const config::OutlookRow* row = getCfgById(id);
    return row ? getStarNum(*row) : 0;
}

config::Attrs HuanXingCtrl::getOutLookAttr(int64_t id, std::optional<int> star) const {
    const config::OutlookRow* row = getCfgById(id);
    if (!row) return {};
    config::Attrs attrs = row->attr;
    // Without a given star the role's own star is used. Only the step of that one star is added to
    // the base, not the steps below it: a base of 100 and a step of 30 give 130, whatever the
    // earlier steps hold. With no matching step the base stands alone.
    if (const config::OutlookStarStep* step = getStepData(id, star.value_or(getStarNum(*row)))) {
        for (const auto& [label, value] : step->attr) attrs[label] += value;
    }
    return attrs;
}

const proto::OutlookExtras* HuanXingCtrl::getExtralInfoById(int id) const {
    // An appearance that is not active is logged and gives null, so callers must test the result.
    if (!_model.isActive(id)) {
        engine::logInfo("异常----,并未发现此外观id {}", id);
        return nullptr;
    }
    return _model.extraOf(id);
}

std::pair<int, std::optional<int>> HuanXingCtrl::getOutlookNum(int group) const {
    const int owned = static_cast<int>(std::ranges::count_if(_model.activeOutLookList(), [group](int id) {
        const config::OutlookRow* row = getCfgById(id);
        return row && row->group == group;
    }));
    const OutlookGroup* shown = _model.group(group);
    // The first number is 0 for a group without activated appearances. The second is empty when
    // the model has no such group, which differs from a total of zero.
    return {owned, shown ? std::optional(shown->otNumList) : std::nullopt};
}

// Decides whether a bag item may be offered for decomposition. An item that no row of the group
// costs is never spare. For a shared item every row must be finished: if one appearance has full
// stars and another is still inactive, the item is kept.
bool HuanXingCtrl::isSpare(const OutlookGroup& group, int baseId) const {
    const auto rows = group.costList.find(baseId);
    if (rows == group.costList.end()) return false;
    // An item that any row still needs, to activate or to raise its stars, is not spare.
    return std::ranges::all_of(rows->second, [this](const config::OutlookRow* row) {
        if (!_model.isActive(row->id)) return false;
        // An appearance without star steps is finished once it is activated, as it has no further
        // cost.
        if (!config::OutlookData.starStep.contains(row->id)) return true;
        const proto::OutlookExtras* extra = _model.extraOf(row->id);
        // Missing or empty extras count as unfinished, so the item is kept when the star was not
        // reported.
        return extra && !extra->empty() && _model.starOf(row->id) >= config::OUTLOOK_MAX_STAR;
    });
}

std::vector<ItemRecord> HuanXingCtrl::getCanPieceList(int group) const {
    std::vector<ItemRecord> spares;
    const OutlookGroup* shown = _model.group(group);
    if (!shown) return spares;
    for (const auto& [cell, item] : BagCtrl::instance->model().getItems()) {
        // The records are copied, so the list is a snapshot and does not follow later changes of
        // the bag.
        if (isSpare(*shown, static_cast<int>(item->base_id))) spares.push_back(*item);
    }
    return spares;
}

// Uses the same rule as `getCanPieceList`, so the dot and the list agree, but stops at the first
// spare item and skips the bag when the group has no cost items.
bool HuanXingCtrl::hasCanPiece(int group) const {
    const OutlookGroup* shown = _model.group(group);
    if (!shown || shown->costList.empty()) return false;
    return std::ranges::any_of(BagCtrl::instance->model().getItems(), [&](const auto& cell) {
        return isSpare(*shown, static_cast<int>(cell.second->base_id));
    });
}

// Requests

void HuanXingCtrl::activeFashion(int id) {
    // Sending changes nothing locally. The appearance joins the collection only when `onActivated`
    // handles the server's message.
    sendGameNetProto(proto::P16402{.id = proto::fit(id)});
}

void HuanXingCtrl::getOnFashion(int id) {
    sendGameNetProto(proto::P16404{.id = proto::fit(id)});
}

void HuanXingCtrl::reqStarStepUp(int group, int id) {
    sendGameNetProto(proto::P16407{.group = proto::fit(group), .id = proto::fit(id)});
}

void HuanXingCtrl::reqOutLookLev(int group) {
    sendGameNetProto(proto::P16410{.group = proto::fit(group)});
}

void HuanXingCtrl::reqTotalAttr(int group) {
    sendGameNetProto(proto::P16411{.group = proto::fit(group)});
}

void HuanXingCtrl::sendUpgradeTotem(int skinId) {
    sendGameNetProto(proto::P20202{.skin_id = proto::fit(skinId)});
}

void HuanXingCtrl::sendIllusionTotem(int skinId) {
    sendGameNetProto(proto::P20203{.skin_id = proto::fit(skinId)});
}

void HuanXingCtrl::sendNeedMessage() {
    sendTotemInfo();
    getActFashionList();
}

// What the titles and the beauties push, and the replies

void HuanXingCtrl::newActiveFashionReturn(const OutlookRecord& record, bool silent) {
    if (!_model.addActive(record.id, record.extra)) engine::logInfo("没有该外观数据>>>>> {}", record.id);
    // Silent calls stop after the model is updated, which lets a whole list be loaded without a
    // notice and two events per entry.
    if (silent) return;
    showNotice(HuanXingTexts::kActivated);
    sys::fire(FashionEvent::UPDATE_FASHION_SUCCESS, record.id);
    sys::fire(FashionEvent::ACT_FASHION_SUCCESS, record.id);
}

void HuanXingCtrl::newActiveTitleReturn(const OutlookRecord& record) {
    if (!_model.addActive(record.id, record.extra)) engine::logInfo("没有该外观数据>>>>> {}", record.id);
    sys::fire(FashionEvent::UPDATE_FASHION_SUCCESS, record.id);
}

void HuanXingCtrl::getOnFashionReturn(int group, int id, bool silent) {
    // The model is written even when silent. Only the event is held back.
    _model.setWorn(group, id);
    if (!silent) sys::fire(FashionEvent::UPDATE_FASHION_SUCCESS, id);
}

void HuanXingCtrl::onCollection(const proto::U16401& message) {
    // No event is fired for the list itself.
    for (const proto::OutlookWorn& worn : message.use_list) _model.setWorn(worn.type, worn.value);
    for (const proto::OutlookOwned& owned : message.list) _model.addActive(owned.id, owned.extra);
    // The titles push themselves into the collection, so their list follows each collection.
    TitleCtrl::instance->sendTitleListReq();
}

void HuanXingCtrl::onActivated(const proto::U16403& message) {
    newActiveFashionReturn({.id = message.id, .extra = message.extra}, false);
}

void HuanXingCtrl::onWorn(const proto::U16405& message) {
    getOnFashionReturn(message.group, message.id, false);
}

void HuanXingCtrl::onRemoved(const proto::U16406& message) {
    // What the group wears stays until the server says otherwise.
    _model.removeActive(message.id);
    sys::fire(FashionEvent::UPDATE_FASHION_SUCCESS, int{message.id});
}

void HuanXingCtrl::onStar(const proto::U16408& message) {
    if (!_model.setStar(message.id, message.lev)) engine::logInfo("没有该外观数据>>>>> {}", message.id);
    sys::fire(FashionEvent::UPDATE_STAR_STEP, message);
}

void HuanXingCtrl::onLevel(const proto::U16409& message) {
    // The level is passed on without being stored in the model, so only those listening at this
    // moment receive it.
    sys::fire(FashionEvent::UPDATE_LEV, message);
}

void HuanXingCtrl::onTotalAttr(const proto::U16412& message) {
    config::Attrs attrs;
    for (const proto::OutlookAttr& attr : message.attr) {
        const config::AttrRow* row = config::AttrData.DATA1.find(attr.type);
        // An unknown attribute type is logged and skipped, and the remaining ones are still taken.
        if (!row) {
            engine::logInfo("外观总属性中有未知的属性 {}", attr.type);
            continue;
        }
        attrs[row->label] = attr.value;
    }
    _model.setTotalAttr(message.group, std::move(attrs));
    sys::fire(FashionEvent::UPDATE_TOTAL_ATTR, message);
}

void HuanXingCtrl::onTotems(const proto::U20201& message) {
    // The previous list must be compared before `setTotems` replaces it, otherwise no level would
    // ever appear changed. With no previous list each totem is announced with `true`. Later lists
    // announce, with `false`, only totems that are new or whose level differs: going from 3 to 4
    // fires, staying at 4 does not.
    const proto::U20201* previous = _model.totems();
    for (const proto::TotemEntry& totem : message.list) {
        if (!previous) {
            sys::fire(TotemEvent::TOTEM_ACHIEVEMENT, int{totem.skin_id}, int{totem.lev}, true);
            continue;
        }
        const proto::TotemEntry* before = _model.totem(totem.skin_id);
        if (!before || before->lev != totem.lev) {
            sys::fire(TotemEvent::TOTEM_ACHIEVEMENT, int{totem.skin_id}, int{totem.lev}, false);
        }
    }
    _model.setTotems(message);
    sys::fire(TotemEvent::TOTEM_INFO, *_model.totems());
    // The check comes last because `checkTotems` reads the totems from the model.
    updatePop(kTotemTab);
}

// The window

TabPage& HuanXingCtrl::getView(std::string_view tab) {
    TabPage& page = TabPages<HuanXingCtrl>::get(*this, tab);
    // Remembers that this page has been requested, which `getHuanhuaNode` relies on.
    if (tab == kHuanhuaTab) _huanhuaMade = true;
    return page;
}

bool HuanXingCtrl::hasView(std::string_view tab) const {
    return TabPages<HuanXingCtrl>::has(tab);
}

engine::Node* HuanXingCtrl::getHuanhuaNode(std::string_view name) {
    // Until the page has been requested through `getView` the answer is null, so a mere node
    // lookup is never what first asks for it.
    if (!_huanhuaMade) return nullptr;
    return getView(kHuanhuaTab).getNodeByName(name);
}

// An empty answer means that there is nothing to report for the tab, unlike `false`, which says
// that no dot is due. A tab that is neither special nor in the table gives `false`.
std::optional<bool> HuanXingCtrl::checkPop(std::string_view tab) {
    if (tab == kHuanhuaTab) return std::nullopt;
    if (tab == kTotemTab) return checkTotems();
    if (const std::optional<int> group = groupOfTab(tab)) return checkGroup(*group, tab);
    return false;
}

std::optional<bool> HuanXingCtrl::checkGroup(int group, std::string_view tab) {
    bool answer = false;
    // `_dots` is shared by all groups and refilled by each check, so it must be cleared first or
    // the marks of the previously checked tab would remain.
    _dots.reset();
    if (hasCanPiece(group)) {
        // The overview entry offers the decomposition.
        answer = true;
        _dots.mark(1);
    }
    const OutlookGroup* shown = _model.group(group);
    if (!shown) {
        engine::logInfo("该群组木有外观数据>>>>>>>>>>>>> {}", group);
        return std::nullopt;
    }
    bool canActivate = false;
    bool canRaise = false;
    for (const auto& [category, rows] : shown->categories) {
        for (size_t place = 0; place < rows.size(); ++place) {
            const config::OutlookRow& row = *rows[place];
            // Rows with a `desc` get no dot and do not count towards the two strong entries.
            if (!row.desc.empty()) continue;
            bool dot = false;
            if (!_model.isActive(row.id)) {
                // An inactive row without a cost gets no dot. Otherwise its first cost entry
                // decides.
                dot = !row.loss.empty() && util::Tools::isEnough(row.loss.front());
                canActivate = canActivate || dot;
            } else {
                const int star = _model.starOf(row.id);
                const config::OutlookStarStep* step = getStepData(row.id, star);
                // The step of the current star holds the price of the next one, so at star 2 the
                // cost of the step with `lev` 2 is compared. At the maximum star no dot is due,
                // even if a step exists.
                dot = step && star < config::OUTLOOK_MAX_STAR && !step->cost.empty() &&
                      util::Tools::isEnough(step->cost.front());
                canRaise = canRaise || dot;
            }
            if (dot) {
                // Positions count from 1: the row at place 0 of category 3 is marked as (3, 1).
                _dots.mark(category, static_cast<int>(place) + 1);
                answer = true;
            }
        }
    }
    if (auto entries = _strong.find(tab); entries != _strong.end()) {
        entries->second[0].showBtn = canActivate;
        entries->second[1].showBtn = canRaise;
        // Both entries are sent even when their flags are false, so that an earlier hint is
        // withdrawn.
        sys::fire(MainEvent::SET_STRONG_LIST, entries->second[0]);
        sys::fire(MainEvent::SET_STRONG_LIST, entries->second[1]);
    }
    sys::fire(FashionEvent::RED_POINT_MAP, group, _dots);
    return answer;
}

std::optional<bool> HuanXingCtrl::checkTotems() {
    // Before the first totem list arrives there is no answer, and neither dots nor the strong
    // entry are sent.
    if (!_model.totems()) return std::nullopt;
    bool answer = false;
    const auto& totems = config::FabaoData.DATA2;
    for (size_t place = 0; place < totems.size(); ++place) {
        const int position = static_cast<int>(place) + 1;
        // Each position is first switched off and then lit again if the totem qualifies. The early
        // `continue` branches can therefore leave without clearing an old dot themselves.
        sys::fire(TotemEvent::TOTEM_REDPOINT, position, false);
        const proto::TotemEntry* lit = _model.totem(totems[place].skin_id);
        const auto* levels = config::FabaoData.DATA1.find(totems[place].skin_id);
        // The last entry of the level table has no successor. With 11 entries, level 10 is skipped
        // (10 + 1 >= 11), while level 9 goes on and reads its price from entry 9. The test also
        // keeps the index below within the table.
        if (!lit || !levels || lit->lev + 1 >= std::ssize(*levels)) continue;
        const config::Losses& loss = (*levels)[lit->lev].loss;
        // Only the first cost item is compared: with 4 held and 5 needed the dot stays off, with 5
        // it lights.
        if (loss.empty() || BagCtrl::instance->getItemNum(loss.front().base_id) < loss.front().num) continue;
        sys::fire(TotemEvent::TOTEM_REDPOINT, position, true);
        answer = true;
    }
    _totemStrong.showBtn = answer;
    // Every totem that can be raised is lit, so the achievement follows the answer.
    _totemStrong.achievement = answer;
    sys::fire(MainEvent::SET_STRONG_LIST, _totemStrong);
    return answer;
}

}  // namespace game
