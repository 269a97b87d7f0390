/*
 * Connects the hang model to the server, the role and the screens. Progress, time and place
 * messages go straight to the model, which is asked again with the current role at each query. The
 * summary of an offline hang takes another path: it is held here until the first scene entry, then
 * handed to the settlement window and dropped.
 */
#include "game/hook/HookCtrl.h"

#include "data/cfg/MiscData.h"
#include "game/bag/ItemHooks.h"
#include "game/common/SettlementCtrl.h"
#include "game/hook/HookEvent.h"
#include "game/hook/HookSetView.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/huanxing/TotemEvent.h"
#include "game/jump/JumpManager.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<HookCtrl> kModule("hookCtrl");
const sys::JumpRegistration kJump(2053, [] { HookCtrl::instance->showSetView(); });
/// An item that adds hang time is worth using while the time left is short, whatever else it asks.
const ItemConditionRegistration kHookCondition(
    "hook",
    [](const config::Condition&) { return HookCtrl::instance->getTime() < config::MiscData.DATA1.hook_low_time.value; },
    true);

}  // namespace

void HookCtrl::init() {
    registerGameNetCallback<proto::U30501>([this](const proto::U30501& list) { _model.setProgressList(list); });
    registerGameNetCallback<proto::U30502>([this](const proto::U30502& kills) { _model.updateProgressNum(kills); });
    registerGameNetCallback<proto::U30504>([this](const proto::U30504& progress) { _model.updateProgress(progress); });
    // Only stored, since no scene may be up yet; a later summary replaces one that has not been
    // shown.
    registerGameNetCallback<proto::U30506>([this](const proto::U30506& summary) { _summary = summary; });
    registerGameNetCallback<proto::U30508>([this](const proto::U30508& time) { _model.updateHookTime(time); });
    registerGameNetCallback<proto::U30509>([this](const proto::U30509& place) { _model.setHookPlace(place); });
    // The scene event decides when the stored summary is shown, so the summary has to arrive
    // before the first entry.
    listen(SceneEvent::ENTER_SCENE, &HookCtrl::showHookAward);
    // A newly lit totem can open a family.
    listen(TotemEvent::TOTEM_INFO, [] { sys::fire(Hook::HOOK_INFO_UPDATE); });
}

// Made anew for each query, so a level gained or a totem lit since the last one counts at once.
// The totem check is a function, asked only for the families that reach it.
HookRole HookCtrl::role() {
    return {.level = MainRoleVo::instance->role_lev,
            .isTotemActive = [](int skinId) { return HuanXingCtrl::instance->isTotemActive(skinId); }};
}

void HookCtrl::showSetView() {
    view<HookSetView>().open();
}

// An unreported time reads as 0, so the item condition registered above holds until the first
// report, given a limit over 0.
int64_t HookCtrl::getTime() const {
    return _model.hookTime.value_or(0);
}

// Copies the numbers out of the reward row, so callers hold no pointer into the configuration.
std::optional<HookShowInfo> HookCtrl::getShowTempInfo() const {
    const auto shown = _model.getShowTempInfo(role());
    if (!shown) return std::nullopt;
    return HookShowInfo{.step = shown->row->step, .num = shown->num, .type = shown->type};
}

bool HookCtrl::checkRewardGetStatus() const {
    return _model.checkRewardGetStatus(role());
}

bool HookCtrl::hasAward() const {
    return _model.hasAward(role());
}

// An unknown type gives an empty name.
std::string HookCtrl::getTypeName(int type) const {
    const config::HookTypeRow* family = config::OnhookData.typeName.find(type);
    return family ? family->name : std::string{};
}

// The model picks the level's tier, and its places are turned into scene positions here. The
// result is empty for an unknown type or a level below every tier.
std::vector<HookPlace> HookCtrl::getAvailableKillPos(int type) const {
    std::vector<HookPlace> places;
    for (const config::HookPlaceRow& place : HookModelModel::getAvailableKillPos(type, MainRoleVo::instance->role_lev))
        places.push_back({place.map, {static_cast<float>(place.x), static_cast<float>(place.y)}});
    return places;
}

// Marks nothing as claimed by itself: the claimed steps change when the server's progress messages
// reach the model, and until then the reward still counts as open.
void HookCtrl::send30503(const config::HookRewardRow& row) {
    sendGameNetProto(proto::P30503{.type = proto::fit(row.type), .step = proto::fit(row.step)});
}

void HookCtrl::showHookAward(bool isFirstEntry) {
    // A summary that comes after the first scene of the login is kept, never shown.
    if (!isFirstEntry || !_summary) return;
    SettlementRecord record{.viewType = SettlementType::hook, .others = *_summary};
    for (const proto::U30506::Reward& reward : _summary->reward)
        record.list.push_back({static_cast<int>(reward.base_id), reward.bind, reward.num});
    // Cleared only after the record has its own copy of the summary and the reward loop is done,
    // and before the window opens, so one summary is shown once.
    _summary.reset();
    SettlementCtrl::instance->openView({}, std::move(record));
}

}  // namespace game
