/*
 * Keeps the server's last arena answers and derives what the screens need from them: rivals in
 * order, the two figures of the replay, the price of extra challenges and the reward tiers.
 * Storing a result also rebuilds the rival's figure, so the two always belong to the same fight.
 * The list of tiers is built from the table when first asked for and then kept.
 */
#include "game/arena/ArenaModel.h"

#include <algorithm>

#include "data/cfg/ArenaData.h"
#include "data/cfg/MountData.h"
#include "data/fields/Ref.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr int kManBody = 101;
constexpr int kWomanBody = 102;
/// The chassis shadow under a replayed opponent.
constexpr int kRivalShadow = 1001;

/// A figure on its mount's chassis, when it rides one that has a row.
void seatOnChassis(ObjVo& record) {
    if (const config::MountRow* mount = config::MountData.mount.find(record.skin_steed)) {
        record.status_steed = 2;
        record.chassisId = mount->cid;
    }
}

}  // namespace

void ArenaModel::setRivalInfo(const proto::U20103& list) {
    std::vector<proto::ArenaRival>& kept = _rivalInfo[list.type];
    kept = list.list;
    // Puts the highest rank number first, as in 12, 9, 5, so the best placed rival comes last.
    // Each type keeps its own list, and a new answer replaces only that one.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.rank > b.rank; });
}

const std::vector<proto::ArenaRival>* ArenaModel::getRivalInfo(int type) const {
    const auto kept = _rivalInfo.find(type);
    return kept == _rivalInfo.end() ? nullptr : &kept->second;
}

void ArenaModel::setArenaResult(const proto::U20107& result) {
    _arenaResult = result;
    // The opponent is the second fighter; a decision that names fewer has none.
    setChallengeRivalInfo(result.self.size() >= 2 ? &_arenaResult->self[1] : nullptr);
}

void ArenaModel::setChallengeRivalInfo(const proto::ArenaFighter* fighter) {
    // The old rival is dropped before the null test, so a result without an opponent leaves none
    // behind. A new record is made each time, so a holder of the earlier pointer keeps its figure
    // unchanged.
    _challengeRivalInfo.reset();
    _challengeRivalRoleId = {};
    if (!fighter) return;

    auto record = std::make_shared<ObjVo>();
    // Looks whose number the attribute table lacks are left out.
    record->setArg(data::ConstRef::to(*fighter).field("show_arg"));
    record->id = Int64::of(kRivalFigureId);
    record->shadowId = kRivalShadow;
    record->name = fighter->name;
    record->role_lev = fighter->lev;
    record->role_sex = fighter->sex;
    record->role_fc = fighter->fc;
    // The figure starts with full health, since both values come from hp_max.
    record->hp = fighter->hp_max;
    record->hp_max = fighter->hp_max;
    // A fashion skin wins over the plain body; without one, sex 1 gives 101 and any other value
    // 102. This and the chassis below need the looks that setArg has put into the record.
    record->resId = record->skin_fashion != 0 ? record->skin_fashion : record->role_sex == 1 ? kManBody : kWomanBody;
    seatOnChassis(*record);
    _challengeRivalInfo = std::move(record);
    _challengeRivalRoleId = fighter->rid;
}

ObjVoPtr ArenaModel::getArenaMainRoleInfo() {
    if (!MainRoleVo::instance) return nullptr;
    // Works on a copy, so the replay's id and chassis never reach the live player's record.
    auto record = std::make_shared<ObjVo>(static_cast<const ObjVo&>(*MainRoleVo::instance));
    record->id = Int64::of(kPlayerFigureId);
    seatOnChassis(*record);
    return record;
}

int64_t ArenaModel::getBuyTotalPrice(int count) const {
    const int bought = _arenaInfo.buy_count;
    // At the limit there is nothing left to buy, which -1 tells apart from a price of 0.
    if (bought >= kMaxBuyCount) return -1;
    int64_t price = 0;
    // Each purchase has its own price by number: with 2 already bought, a count of 3 adds up rows
    // 3, 4 and 5. A row that is missing or has no cost adds nothing.
    for (int n = bought + 1; n <= bought + count; ++n) {
        const config::ArenaBuyCountRow* row = config::ArenaData.buy_count.find(n);
        if (row && !row->loss.empty()) price += row->loss.front().num;
    }
    return price;
}

const std::vector<ArenaAward>& ArenaModel::getAwardList() const {
    if (!_awardList.empty()) return _awardList;
    for (const auto& [rank, row] : config::ArenaData.rank_reward) {
        _awardList.push_back({.rank = rank, .num = row.gain.empty() ? 0 : row.gain.front().num});
    }
    std::ranges::sort(_awardList, {}, &ArenaAward::rank);
    // Needs the sorted order, since each tier begins just after the one before it. Ranks 1, 3 and
    // 5 get no lastRank, 1 and 3, so the last of them covers ranks 4 to 5.
    for (size_t i = 1; i < _awardList.size(); ++i) _awardList[i].lastRank = _awardList[i - 1].rank;
    return _awardList;
}

std::optional<int64_t> ArenaModel::awardOf(int64_t rank) const {
    for (const ArenaAward& award : getAwardList()) {
        // The tiers ascend, so the first one that reaches the rank is its own: with tiers 1, 3 and
        // 5, rank 4 takes the amount of tier 5, and rank 6 has none.
        if (award.rank >= rank) return award.num;
    }
    return std::nullopt;
}

}  // namespace game
