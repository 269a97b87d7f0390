// The texts of the couple dungeon's tab, of its question and of its result, by id.
#pragma once

namespace game::MarryFubenTexts {

/// The dungeon bar's title.
inline constexpr int kTitle = 3526;
inline constexpr int kEntries = 3514;
inline constexpr int kRules = 3515;
inline constexpr int kRuleText = 3518;
inline constexpr int kStart = 3519;
inline constexpr int kInvite = 3520;
inline constexpr int kEntriesLeft = 3527;  ///< "%s": entries left.
inline constexpr int kSingleCannotBuy = 3528;
inline constexpr int kNoPartner = 3529;
inline constexpr int kBuyPrice = 3531;     ///< "%s": the price.
inline constexpr int kOwnBuysLeft = 3532;  ///< "%s": buys left today.
inline constexpr int kPartnerBuys = 3533;  ///< "%s": the partner's buys left.
/// The caption of the result screen: the quiz answered right, or not.
inline constexpr int kQuizRight = 3521;
inline constexpr int kQuizWrong = 3522;

}  // namespace game::MarryFubenTexts
