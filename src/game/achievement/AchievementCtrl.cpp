/*
 * Keeps achievement progress and claims up to date and offers the player what can be claimed.
 * Local changes arrive through listeners and updateOne, the server's through P16605return, and
 * both meet in updateAchievementPercent. That stores the progress and puts each achievement
 * reached but unclaimed into two maps, one that decides whether the pop-up opens and one beside
 * it. P16601return and P16602return take claimed entries out of both again, and POP_UPDATE tells
 * listeners that the maps have changed.
 */
#include "game/achievement/AchievementCtrl.h"

#include "data/cfg/AchievementData.h"
#include "data/cfg/Lang.h"
#include "game/achievement/AchievementEvent.h"
#include "game/achievement/AchievementTexts.h"
#include "game/achievement/AchievementView.h"
#include "game/achievement/GetAchievementView.h"
#include "game/bag/EquipEvent.h"
#include "game/bag/WornEquipment.h"
#include "game/base/Notices.h"
#include "game/equip/EquipModel.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/huanxing/TotemEvent.h"
#include "game/login/LoginEvent.h"
#include "game/meiren/MeiRenEvent.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<AchievementCtrl> kModule("achievement");

// These numbers are the keys by which DATA3 finds its rows, so a changed value would count the
// progress towards other achievements.
enum ProgressTypes {
    kStrength = 7,
    kGems = 8,
    kTier = 9,
    kColor = 10,
    kSoul = 25,
    kBeautyBase = 26,  ///< Plus the beauty's id.
    kCharm = 39,
};
constexpr int kSoulLine = 7;
constexpr int kLastPlainLine = 6;

/// Totem skins and the progress types that count their levels.
constexpr std::pair<int, int> kTotemTypes[] = {{6002, 11}, {6004, 12}, {6003, 13}, {6001, 14}, {6005, 15}};

}  // namespace

void AchievementCtrl::init() {
    initCfg();
    listen(LoginEvent::LoginSuccess, &AchievementCtrl::LoginSuccess);
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev),
           [this](const NumberChange& change) { setLevel(change.value); });
    listen(RoleInfoEvent::changeOf(&Attributes::role_fc),
           [this](const NumberChange& change) { setFightNum(change.value); });
    listen(RoleInfoEvent::changeOf(&Attributes::charm), &AchievementCtrl::setCharm);
    listen(EquipEvent::EQUIP_LIST, &AchievementCtrl::setEquipInfo);
    listen(EquipEvent::EQUIP_CHANGE, &AchievementCtrl::setEquipInfo);
    listen(ExteriorEvent::GROWNUP_INFO, [this](const GrownUpInfo& line) { setGrownUp(line.type, line.step); });
    listen(TotemEvent::TOTEM_ACHIEVEMENT, [this](int skinId, int level, bool) { setTuTteng(skinId, level); });
    listen(MeiRenEvent::ACHIEVEMENT, [this](int beautyId, int step, bool) { setMeiRen(beautyId, step); });
    registerGameNetCallback(&AchievementCtrl::P16601return);
    registerGameNetCallback(&AchievementCtrl::P16602return);
    registerGameNetCallback(&AchievementCtrl::P16605return);
}

void AchievementCtrl::initCfg() {
    // The catalogue keeps pointers to the table's rows, so the rows must stay in place while it is
    // in use. Points add up per group: rows worth 10 and 20 give 30. A second call would list
    // every row twice and double the sums.
    for (const auto& [id, row] : config::AchievementData.DATA1) {
        _cfgList[row.group][row.s_id].push_back(&row);
        _cfgGroupPointList[row.group] += row.point;
    }
}

void AchievementCtrl::clean() {
    _model.clean();
    _hasShowList.clear();
    _needGetAchievementList.clear();
}

void AchievementCtrl::LoginSuccess() {
    send16600();
    send16604();
}

std::map<int, AchievementCtrl::GroupTitles> AchievementCtrl::getSortCfgList() const {
    std::map<int, GroupTitles> titles;
    for (const auto& [id, row] : config::AchievementData.DATA1) {
        GroupTitles& group = titles[row.group];
        group.titleName = row.gName;
        // Where rows share a group and s_id, the last one visited gives the name.
        group.treeList[row.s_id] = row.name;
    }
    return titles;
}

int64_t AchievementCtrl::getGroupPoint(int group) const {
    const auto found = _cfgGroupPointList.find(group);
    return found == _cfgGroupPointList.end() ? 0 : found->second;
}

void AchievementCtrl::showView() {
    view<AchievementView>().open();
}

void AchievementCtrl::getAchieveMentClose() {
    view<GetAchievementView>().close();
}

// Progress

void AchievementCtrl::updateOne(int type, int64_t num, std::optional<int64_t> shown) {
    // A single value is wrapped as a record of one entry, so it is stored and checked just as a
    // batch from the server is.
    updateAchievementPercent({.progress = {{.type = type, .num = num, .showNum = shown}}});
}

void AchievementCtrl::setCharm() {
    updateOne(kCharm, MainRoleVo::instance->charm);
}

void AchievementCtrl::setEquipInfo() {
    updateOne(kStrength, EquipModel::getStrengthEquipMinLevel());
    updateOne(kGems, EquipModel::getAllStoneTotalLev());
    const int tier = getMinZhuan();
    // The lowest tier is the progress, and the count for the next tier goes along as the number to
    // show. If the lowest is 2, num is 2 and showNum is what getZhuanTotalNum returns for 3. Only
    // num is compared with thresholds. Colour works the same way.
    updateOne(kTier, tier, EquipModel::getZhuanTotalNum(tier + 1));
    const int color = EquipModel::getMinQualityLev();
    updateOne(kColor, color, EquipModel::getGradeTotalNum(color + 1));
}

void AchievementCtrl::setGrownUp(int line, int step) {
    if (line >= 1 && line <= kLastPlainLine) return updateOne(line, step);
    if (line == kSoulLine) updateOne(kSoul, step);
}

void AchievementCtrl::setTuTteng(int skinId, int level) {
    // Skin 6003 reports as type 13; a skin that is not in the table reports nothing.
    for (const auto& [skin, type] : kTotemTypes) {
        if (skin == skinId) return updateOne(type, level);
    }
}

void AchievementCtrl::setMeiRen(int beautyId, int step) {
    // Beauty 3 at step 5 reports type 29 with 5.
    updateOne(kBeautyBase + beautyId, step);
}

void AchievementCtrl::P16605return(const proto::U16605& message) {
    AchievementProgressRecord record;
    for (const proto::AchievementProgress& entry : message.progress) {
        record.progress.push_back({.type = entry.type, .num = entry.num});
    }
    updateAchievementPercent(record);
}

void AchievementCtrl::updateAchievementPercent(const AchievementProgressRecord& record) {
    _model.updateAchievementPercent(record);
    bool queued = false;
    for (const AchievementProgressRecord::Entry& entry : record.progress) {
        const std::vector<config::AchievementRow>* rows = config::AchievementData.DATA3.find(entry.type);
        // A type without achievements is skipped, and the rest of the batch is still checked.
        if (!rows) continue;
        for (const config::AchievementRow& listed : *rows) {
            // One value can reach several rows: with thresholds of 10, 20 and 30, a num of 20
            // queues the first two, less those already claimed.
            if (listed.type != entry.type || listed.threshold() > entry.num || isHasGot(listed.id)) continue;
            // The window and the pop-up show the catalogue's row.
            const config::AchievementRow* row = config::AchievementData.DATA1.find(listed.id);
            if (!row) row = &listed;
            // An achievement that is already waiting is not inserted again and leaves queued as it
            // was, so repeated progress does not reopen the window.
            queued |= _needGetAchievementList.emplace(row->id, row).second;
            _popList.emplace(row->id, row);
        }
    }
    if (!queued) return;
    sys::fire(Achievement::POP_UPDATE);
    // Something was queued before the event, so this matters only if a listener has emptied the
    // map meanwhile.
    if (_needGetAchievementList.empty()) return;
    view<GetAchievementView>().open();
}

// Claims

void AchievementCtrl::P16601return(const proto::U16601& list) {
    // The list is stored first, because the test below has to see the new claims.
    _model.updateAchievementInfo(list);
    // Progress that came before the list may have queued what the list says is claimed; left there, its dot could
    // never be cleared.
    const auto claimed = [this](const auto& entry) { return isHasGot(entry.first); };
    const size_t dropped = std::erase_if(_popList, claimed) + std::erase_if(_needGetAchievementList, claimed);
    if (dropped > 0) sys::fire(Achievement::POP_UPDATE);
}

void AchievementCtrl::P16602return(const proto::U16602& claim) {
    _model.newGotAchievement(claim.id);
    showNotice(AchievementTexts::kClaimSucceeded);
    // Erasing an id that was never queued does nothing. Both maps are updated before the events,
    // so listeners no longer find the claimed entry.
    _needGetAchievementList.erase(claim.id);
    _popList.erase(claim.id);
    sys::fire(Achievement::CLAIMED);
    sys::fire(Achievement::POP_UPDATE);
}

}  // namespace game
