/*
 * Keeps the server's records by artefact id and joins them with the table's rows. The tops are
 * worked out once at construction and survive `clear`, which empties the records alone. The
 * feeding checks go from record to row to cost, and a missing link at any point means that no feed
 * is possible.
 */
#include "game/fabao/FabaoModel.h"

#include "game/tools/Costs.h"

namespace game {

FabaoModel::FabaoModel() {
    for (const auto& [key, row] : config::FaqiData.DATA1) {
        // A row without a feed cost is a top: nothing can be fed from there.
        if (!row.feedCost()) _maxDic[row.id] = {row.step, row.star};
    }
}

const proto::FaqiRecord* FabaoModel::getMsg(int64_t id) const {
    const auto record = _msgDic.find(static_cast<int>(id));
    // The key is narrowed to int for the search, so the full id is compared again: 4294967297
    // would narrow to 1 and must not return artefact 1.
    return record == _msgDic.end() || record->first != id ? nullptr : &record->second;
}

std::optional<FaqiTop> FabaoModel::getMax(int64_t id) const {
    const auto top = _maxDic.find(static_cast<int>(id));
    if (top == _maxDic.end() || top->first != id) return std::nullopt;
    return top->second;
}

bool FabaoModel::isMax(int64_t id) const {
    const proto::FaqiRecord* record = getMsg(id);
    const std::optional<FaqiTop> top = getMax(id);
    return record && top && record->step == top->step && record->star == top->star;
}

const config::FaqiStar* FabaoModel::getData(int64_t id, int64_t step, int64_t star) {
    return config::FaqiData.findStar(id, step, star);
}

const config::FaqiStar* FabaoModel::getCurData(int64_t id) const {
    if (const proto::FaqiRecord* record = getMsg(id)) return getData(id, record->step, record->star);
    return getData(id, 1, 0);
}

bool FabaoModel::canById(int64_t id) const {
    // Needed because `getCurData` falls back to step 1, star 0, whose cost would make an unclaimed
    // artefact look ready to feed.
    if (!isAct(id)) return false;
    const config::FaqiStar* row = getCurData(id);
    const config::ItemAmount* cost = row ? row->feedCost() : nullptr;
    return cost && util::Tools::isEnough(*cost);
}

bool FabaoModel::can() const {
    for (const auto& [id, record] : _msgDic) {
        if (canById(id)) return true;
    }
    return false;
}

int64_t FabaoModel::gainedExp(const proto::FaqiRecord& old, const proto::FaqiRecord& now) {
    if (now.exp > old.exp) return int64_t{now.exp} - old.exp;
    const config::FaqiStar* oldRow = getData(old.id, old.step, old.star);
    const int64_t rowExp = oldRow ? oldRow->exp : old.exp;
    // With 80 of 100 before and 5 after, the gain is 100 - 80 + 5 = 25. Without the old row,
    // `rowExp` equals the old experience and the gain is the new experience alone.
    return rowExp - old.exp + now.exp;
}

}  // namespace game
