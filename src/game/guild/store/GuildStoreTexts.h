// The texts of the guild's treasury and its hand-out pop-up, by id.
#pragma once

namespace game::GuildStoreTexts {

inline constexpr int kNoItemChosen = 1234;
inline constexpr int kFundTooLow = 1235;
inline constexpr int kApplied = 1236;
inline constexpr int kNoMemberChosen = 1237;
/// The time, the giver, the item's link, the quantity and the receiver.
inline constexpr int kLogLine = 1243;
inline constexpr int kItemCount = 1246;
inline constexpr int kMonth = 2461;
inline constexpr int kDayOfMonth = 2462;

}  // namespace game::GuildStoreTexts
