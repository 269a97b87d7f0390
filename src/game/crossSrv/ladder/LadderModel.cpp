/*
 * Answers the screens' questions from the held records and the config tables. The zone and the
 * daily box need the own record and treat its absence as a normal case, while the grades come from
 * the table alone. The rank rewards are grouped by board on the first request and kept until
 * clean().
 */
#include "game/crossSrv/ladder/LadderModel.h"

#include "data/cfg/FaqiData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Clock.h"
#include "game/common/CommonTexts.h"
#include "game/crossSrv/ladder/LadderArtefacts.h"

namespace game {

const config::LadderZone* LadderModel::selfZone() const {
    return _selfInfo ? config::LadderData.findZone(_selfInfo->zone) : nullptr;
}

const std::vector<config::LadderRankReward>* LadderModel::getZoneRewardList(int type) const {
    if (!_zoneRewardData) {
        _zoneRewardData.emplace();
        for (const config::LadderRankReward& row : config::LadderData.DATA5)
            (*_zoneRewardData)[row.type].push_back(row);
    }
    const auto group = _zoneRewardData->find(type);
    // The pointer leads into the cached map, so it must not be kept past clean(), which drops the
    // cache.
    return group == _zoneRewardData->end() ? nullptr : &group->second;
}

const config::LadderGrade& LadderModel::getLevelGradeByScore(int64_t score) {
    // The table's check keeps the grades from being empty.
    const config::LadderGrade* reached = &config::LadderData.DATA3.begin()->second;
    // Stopping at the first threshold above the score needs the grades in ascending order of
    // jifen. With thresholds of 0, 100 and 200, say, a score of 150 passes the first two, stops at
    // 200 and gives the second grade.
    for (const auto& [idx, grade] : config::LadderData.DATA3) {
        if (grade.jifen > score) break;
        reached = &grade;
    }
    return *reached;
}

std::string LadderModel::seasonLine(int textId, const proto::U32501& self) {
    if (self.s_time == 0) return config::lang[CommonTexts::kNotOpened];
    const std::tm start = engine::Clock::instance->localDate(self.s_time);
    const std::tm end = engine::Clock::instance->localDate(self.e_time);
    // std::tm counts years from 1900 and months from 0, so 124 and 2 become 2024 and 3.
    return config::lang.format(textId, start.tm_year + 1900, start.tm_mon + 1, start.tm_mday, end.tm_year + 1900,
                               end.tm_mon + 1, end.tm_mday);
}

const config::LadderGrade* LadderModel::nextGrade(const config::LadderGrade& grade) {
    // Relies on the grades being numbered without gaps.
    return config::LadderData.DATA3.find(grade.idx + 1);
}

LadderModel::RedPoint LadderModel::checkRedPoint(int roleLevel, const std::function<bool(int)>& isActivated) const {
    RedPoint result;
    // The box lights the dot but leaves canUnlock false, so the caller can tell the two causes
    // apart.
    if (_selfInfo && _selfInfo->is_reward == proto::U32501::kRewardOpen) result.pop = true;
    for (const auto& [id, artefact] : config::FaqiData.DATA2) {
        if (isActivated(id)) continue;
        const config::FaqiStar* first = config::FaqiData.findStar(id, 1, 0);
        if (!first) continue;
        const ladder::UnlockProgress progress = ladder::unlockProgress(
            first->condition.empty() ? nullptr : &first->condition.front(), roleLevel, selfInfo());
        // The ladder's counts come with the own record; the next record runs the pass again.
        if (progress.waitsForRecord) break;
        if (progress.met()) {
            result.pop = true;
            result.canUnlock = true;
            break;
        }
    }
    return result;
}

void LadderModel::clean() {
    _selfInfo.reset();
    _lineUpTime.reset();
    _endTime.reset();
    _otherInfo.reset();
    _rankInfo.reset();
    _zoneRewardData.reset();
}

}  // namespace game
