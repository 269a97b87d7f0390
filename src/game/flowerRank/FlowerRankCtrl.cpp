/*
 * Keeps the state of the flower ranking and tells of its changes by events. The operated events'
 * list fills `_actData` and asks for both boards, whose pages reach `onBoardPage`. The player's
 * record sets the count and the end time and starts the timer that watches for the end, while the
 * award reply brings tiers, figures and `showday`. Both are needed to know whether sending is
 * open, as `isOpen` takes the end time from one and `showday` from the other.
 */
#include "game/flowerRank/FlowerRankCtrl.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/base/Notices.h"
#include "game/flowerRank/FlowerRankAwardView.h"
#include "game/flowerRank/FlowerRankEvent.h"
#include "game/flowerRank/FlowerRankTexts.h"
#include "game/flowerRank/FlowerRankView.h"
#include "game/friend/FriendCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/marry/MarryCtrl.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityEvent.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperateEventKinds.h"
#include "game/rank/RankCtrl.h"
#include "game/rank/RankEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"
#include "util/tools/Ids.h"
#include "util/tools/Serialize.h"

namespace game {
namespace {

const sys::ModuleRegistration<FlowerRankCtrl> kModule("flowerRank");
const FuncOpenRegistration kEntry("fun_open_flower_rank", {.button = FuncButton::Rows, .openView = [](const Value&) {
                                                               FlowerRankCtrl::instance->openView();
                                                           }});

constexpr double kEndCheckMs = 1000;

int64_t now() {
    return sys::Time::instance->getServerTime();
}

FlowerAwardConfig flowerAwardsOf(const proto::U30856& config) {
    FlowerAwardConfig awards{.showday = config.showday};
    for (const auto& figure : config.model) {
        awards.model.push_back({.type = figure.type,
                                .model_id = figure.model_id,
                                .pos_x = figure.pos_x,
                                .pos_y = figure.pos_y,
                                .scale = figure.scale});
    }
    for (const auto& tier : config.reword)
        awards.reword.push_back({.type = tier.type, .sr = tier.sr, .er = tier.er, .gain = gainsOf(tier.gain)});
    return awards;
}

// The ranking runs on the operated events' open list and records, and counts for its group's button while its boards
// run.
const OperateKindRegistration kFlowerRankKind(
    OperateActivityType::ACT_FLOWER_RANK,
    {.onListed =
         [](const proto::ActTerm& entry) {
             // Entries come one at a time, so `setActData` adds to what it holds instead of
             // replacing it.
             FlowerRankCtrl::instance->setActData(
                 {{.id = static_cast<int>(entry.id), .start_time = entry.start_time, .end_time = entry.end_time}});
         },
     .onRecord =
         [](const proto::U30804& record) {
             FlowerMyRecord mine{.id = static_cast<int>(record.id), .end_time = record.end_time};
             for (const proto::ActProgress& entry : record.list) mine.values.push_back(entry.value);
             FlowerRankCtrl::instance->setMyData(mine);
         },
     .countsNow = [] { return FlowerRankCtrl::instance->isOpen(); }});

/// The first two numbers of the literal, read as data and never run.
std::optional<std::pair<int, int>> kindAndModel(const std::string& literal) {
    // Indices start at 1. Entries after the second are ignored; if either of the two is missing or
    // not a number, there is no result.
    const Value list = util::Tools::strUnserialize(Value(literal));
    if (!list.isMap() || !list[1].isNumber() || !list[2].isNumber()) return std::nullopt;
    return std::pair(list[1].asInt(), list[2].asInt());
}

}  // namespace

void FlowerRankCtrl::init() {
    listen(RankEvent::FLOWER_PAGE, &FlowerRankCtrl::onBoardPage);
    registerGameNetCallback<proto::U30856>([this](const proto::U30856& config) {
        setAwardData(flowerAwardsOf(config));
        // A new `showday` can move the closing time, and the group's button counts this ranking by
        // `isOpen`.
        OperateActivityCtrl::instance->updateButtons();
    });
}

void FlowerRankCtrl::setActData(const std::vector<FlowerActRecord>& records) {
    for (const FlowerActRecord& record : records) {
        // A record whose end is not after its start is skipped, and an earlier one of the same id
        // stays.
        if (record.end_time - record.start_time > 0) _actData[record.id] = record;
    }
    if (_actData.empty()) return;
    RankCtrl::send16700(RankListType::kFlowerMen, 1);
    RankCtrl::send16700(RankListType::kFlowerWomen, 1);
}

void FlowerRankCtrl::setAwardData(const FlowerAwardConfig& config) {
    for (const FlowerFigureConfig& entry : config.model) {
        const auto read = kindAndModel(entry.model_id);
        if (!read) {
            // An unreadable literal costs just its own entry; a figure already held for that board
            // stays.
            engine::logWarning("鲜花榜模型配置无法读取 {}", entry.model_id);
            continue;
        }
        _modelData[entry.type] = {read->first, read->second, entry.pos_x, entry.pos_y, entry.scale};
    }
    _awardData.clear();
    for (const FlowerTier& tier : config.reword) _awardData[tier.type].push_back(tier);
    // Tiers are ordered by their last rank, so the best places come first: 4-10, 1-1, 2-3 become
    // 1-1, 2-3, 4-10.
    for (auto& [board, tiers] : _awardData) std::ranges::stable_sort(tiers, {}, &FlowerTier::er);
    _showEndDay = config.showday;
}

void FlowerRankCtrl::setMyData(const FlowerMyRecord& record) {
    _myFlowerNum = record.values.empty() ? 0 : record.values.front();
    _endTime = record.end_time;
    // One check runs at a time: a new record replaces the timer of the last.
    if (_actTimeId != 0) removeTimer(_actTimeId);
    _actTimeId = addTimer(
        kEndCheckMs,
        [this] {
            // This waits for the end itself, which comes `showday` days after `isOpen` has turned
            // false.
            if (_endTime - now() > 0) return;
            // An event without a term makes the ranking's icons check the kept activities against
            // the server time again.
            sys::fire(OperateActivityEvent::FLOWERRANK, std::optional<EventTerm>{});
            // Zeroing the id keeps the next `setMyData` from removing a timer that is already
            // gone.
            removeTimer(std::exchange(_actTimeId, 0));
        },
        sys::kRepeat);
    sys::fire(FlowerRank::UPDATE_FLOWEWR_NUM);
    // The term is announced with the first record only; later ones still update the count, the end
    // time and the timer.
    if (std::exchange(_isFire, true)) return;
    sys::fire(OperateActivityEvent::FLOWERRANK, std::optional(EventTerm{record.id, record.end_time}));
}

std::vector<EventTerm> FlowerRankCtrl::getActData() const {
    std::vector<EventTerm> terms;
    for (const auto& [id, record] : _actData) terms.push_back({id, record.end_time});
    return terms;
}

const std::vector<FlowerTier>& FlowerRankCtrl::getAwardData(int board) const {
    static const std::vector<FlowerTier> kNone;
    const auto tiers = _awardData.find(board);
    return tiers != _awardData.end() ? tiers->second : kNone;
}

const FlowerFigure* FlowerRankCtrl::getModelData(int board) const {
    const auto figure = _modelData.find(board);
    return figure != _modelData.end() ? &figure->second : nullptr;
}

bool FlowerRankCtrl::isOpen() const {
    // With an end at 1000000 and a `showday` of 2, sending closes at 827200, and that very second
    // counts as closed. Until a record sets the end time it is 0, so the ranking is closed.
    return _endTime - int64_t{_showEndDay} * kSecondsPerDay > now();
}

void FlowerRankCtrl::onBoardPage(const proto::U16701& page) {
    // A page of any type but the men's goes to the women's board.
    FlowerBoard& board = page.type == RankListType::kFlowerMen ? _manRank : _womanRank;
    // A page replaces the whole board; of two entries with the same rank, the later one stays.
    board.clear();
    for (const proto::RankRecord& entry : page.rank_list) board.insert_or_assign(entry.rank, entry);
    sys::fire(FlowerRank::UPDATE_VIEW);
}

void FlowerRankCtrl::sendFlowers(Int64 rid) {
    if (MainRoleVo::instance && util::Tools::isSameId(rid, MainRoleVo::instance->id)) return;
    if (!SceneCtl::instance->checkSameServerByRid(rid)) return showNotice(FlowerRankTexts::kOnlyOwnServer);
    if (FriendCtrl::instance->getRelation(rid) != Relation::Friend) return showNotice(FlowerRankTexts::kNotAFriend);
    // The checks that need no request come first, so the server is asked just about friends on the
    // same server. `rid` is captured by value because the reply may come after this call has
    // returned.
    FriendCtrl::instance->sendSearchRoleOnline(rid, [rid](const proto::U15117& reply) {
        if (reply.online == 0) return showNotice(FlowerRankTexts::kFriendOffline);
        MarryCtrl::instance->openFlowerView(rid);
    });
}

void FlowerRankCtrl::openView() {
    view<FlowerRankView>().open();
}

void FlowerRankCtrl::openDescView(const std::vector<FlowerTier>& tiers) {
    auto& popup = view<FlowerRankAwardView>();
    // An open pop-up keeps the tiers that it was opened with.
    if (popup.isClose()) popup.open(tiers);
}

}  // namespace game
