// The rules of the beauty tower: a chapter of thirty floors for each role step, shown as twelve points on a painted
// path, which chapter the lobby opens on, and what one sweep of the chapters climbed to their top would bring.
#pragma once

#include <optional>
#include <span>

#include "data/cfg/DungeonBeautyData.h"
#include "data/proto/proto_135.h"

namespace game::meiren {

inline constexpr int kFloors = 30;
inline constexpr int kPoints = 12;
/// Every tenth floor is a boss floor with rewards of its own.
inline constexpr int kBossEvery = 10;
/// An ordinary point stands for three floors.
inline constexpr int kFloorsPerPoint = 3;

bool isBossFloor(int floor);
/// The point, 1 to 12, that stands for floor 1 to 30.
int pointOfFloor(int floor);
/// Null for a floor that the table lacks.
const config::DungeonBeautyTables::Floor* floorRow(int chapterId, int floor);

/// The place, from 1, of the chapter to show. With a wanted chapter, that chapter, or none when no chapter is it;
/// without, the first chapter before the last whose climb has not reached the top, else the last. The role's step
/// plays no part.
std::optional<int> chooseChapter(std::span<const proto::MeiRenChapter> chapters, std::optional<int> wantedId);

struct SweepReach {
    /// The place of the last chapter climbed to its top at or below the role's step; 0 for none.
    int depth = 0;
    /// What a sweep of those of them with entries left brings, summed by item.
    config::Gains gains;
};

SweepReach sweepReach(std::span<const proto::MeiRenChapter> chapters, int step);

}  // namespace game::meiren
