/*
 * Stores the server's rank answers in maps keyed by board and lets views read them. Pages and the
 * own place are stored first and announced afterwards, so a listener that reads the model sees the
 * new state. Lookups never create a board, because a board's mere presence tells the window that
 * it need not ask for the first page.
 */
#include "game/rank/RankModel.h"

#include <algorithm>

#include "game/rank/RankEvent.h"
#include "util/tools/Ids.h"

namespace game {

// Stops at the first gap: with ranks 1, 2 and 4 held, it returns two entries. The copies lose the
// board's number, as only the record part is kept.
std::vector<proto::RankRecord> heldFromTop(const RankBoard* board) {
    std::vector<proto::RankRecord> entries;
    for (int rank = 1; board; ++rank) {
        const auto entry = board->find(rank);
        if (entry == board->end()) break;
        entries.push_back(entry->second);
    }
    return entries;
}

void RankModelModel::updateRankInfo(const proto::U16701& page) {
    // Creates the board even when the page is empty, so an empty board counts as held.
    RankBoard& board = rankList[page.type];
    for (const proto::RankRecord& record : page.rank_list) {
        RankEntry entry;
        // Only the record part is assigned from the message, which leaves `type` to be set by
        // hand.
        static_cast<proto::RankRecord&>(entry) = record;
        entry.type = page.type;
        board.insert_or_assign(record.rank, std::move(entry));
    }
    sys::fire(RankEvent::UPDATE_INFO, page);
}

void RankModelModel::updateChongbaiInfo(const proto::U16707& list) {
    std::vector<Int64>& rids = chongbaiList[list.type];
    rids.clear();
    for (const proto::RankRid& entry : list.rank_list) rids.push_back(entry.rid);
}

void RankModelModel::setSelfData(const proto::U16703& entry) {
    _selfData = proto::RankRecord{.rid = entry.rid,
                                  .name = entry.name,
                                  .g_name = entry.g_name,
                                  .rank = entry.rank,
                                  .val1 = entry.val1,
                                  .val2 = entry.val2,
                                  .val3 = entry.val3,
                                  .worship = entry.worship,
                                  .plat_list = entry.plat_list};
    sys::fire(RankEvent::SYNC_SELF_DATA);
}

const RankBoard* RankModelModel::getRankDataByType(int type) const {
    const auto board = rankList.find(type);
    return board != rankList.end() ? &board->second : nullptr;
}

// The pointer lasts until the boards are cleared, since merging further pages does not move map
// entries. A page that brings the same rank again overwrites the entry in place, including a
// worship count raised locally.
RankEntry* RankModelModel::findEntry(int type, int rank) {
    const auto board = rankList.find(type);
    if (board == rankList.end()) return nullptr;
    const auto entry = board->second.find(rank);
    return entry != board->second.end() ? &entry->second : nullptr;
}

bool RankModelModel::isChongBai(int type, Int64 rid) const {
    const auto list = chongbaiList.find(type);
    return list != chongbaiList.end() &&
           std::ranges::any_of(list->second, [rid](Int64 held) { return util::Tools::compareId(held, rid); });
}

// Unlike `clearBoards`, this forgets the worshipped lists and the own place too. It fires no
// event.
void RankModelModel::clean() {
    rankList.clear();
    chongbaiList.clear();
    _selfData.reset();
}

}  // namespace game
