/*
 * Turns the beauty tower's chapters and floor table into what the lobby shows. Chapters are known
 * by their place in the list, from 1, which is also compared with the role's step; the enter
 * counts come from FuBenMainCtrl.
 */
#include "game/fuben/meiren/FuBenMeirenRules.h"

#include <fmt/format.h>

#include "game/common/RewardCells.h"
#include "game/fuben/FuBenMainCtrl.h"

namespace game::meiren {

// Zero is also divisible by ten, so it is ruled out first.
bool isBossFloor(int floor) {
    return floor > 0 && floor % kBossEvery == 0;
}

int pointOfFloor(int floor) {
    // Three ordinary points and a boss point make 4 per block. Floor 20 gives 4 * 20 / 10 = 8;
    // floor 14 is the fourth of block 1 and gives (4 + 2) / 3 + 4 = 6.
    constexpr int pointsPerBlock = kBossEvery / kFloorsPerPoint + 1;
    if (isBossFloor(floor)) return pointsPerBlock * floor / kBossEvery;
    const int block = floor / kBossEvery;
    const int inBlock = floor - kBossEvery * block;
    return (inBlock + kFloorsPerPoint - 1) / kFloorsPerPoint + pointsPerBlock * block;
}

const config::DungeonBeautyTables::Floor* floorRow(int chapterId, int floor) {
    return config::DungeonBeautyData.DATA1.find(fmt::format("{}_{}", chapterId, floor));
}

std::optional<int> chooseChapter(std::span<const proto::MeiRenChapter> chapters, std::optional<int> wantedId) {
    const int last = static_cast<int>(chapters.size());
    if (last == 0) return std::nullopt;
    if (wantedId) {
        for (int place = 1; place <= last; ++place) {
            if (static_cast<int>(chapters[place - 1].id) == *wantedId) return place;
        }
        return std::nullopt;
    }
    // The last place needs no test, being the answer either way. Climbs of 30, 12 and 0 give place
    // 2.
    for (int place = 1; place < last; ++place) {
        if (chapters[place - 1].cell < kFloors) return place;
    }
    return last;
}

SweepReach sweepReach(std::span<const proto::MeiRenChapter> chapters, int step) {
    SweepReach reach;
    GainSum sum;
    for (int place = 1; place <= static_cast<int>(chapters.size()) && place <= step; ++place) {
        const proto::MeiRenChapter& chapter = chapters[place - 1];
        if (chapter.cell_his < kFloors) continue;
        // Set before the entries are checked: if chapters 1 and 2 are climbed but only 1 has
        // entries left, the depth is 2 and the gains are those of chapter 1.
        reach.depth = place;
        const proto::FubenEnterCount* entry = FuBenMainCtrl::instance->getEnterDataById(static_cast<int>(chapter.id));
        if (!entry || entry->count == 0) continue;
        for (int floor = 1; floor <= kFloors; ++floor) {
            if (const auto* row = floorRow(static_cast<int>(chapter.id), floor))
                sum.add(isBossFloor(floor) ? row->extra : row->pass);
        }
    }
    reach.gains = sum.gains();
    return reach;
}

}  // namespace game::meiren
