// Texts that several features show, by id; a feature's own texts are in its own header.
#pragma once

namespace game::CommonTexts {

inline constexpr int kGiftNeedsLevel = 21;
inline constexpr int kBoundGoldShort = 148;
inline constexpr int kGoldShort = 236;
inline constexpr int kTenThousand = 282;
inline constexpr int kNone = 314;  ///< In place of an empty guild or spouse.
inline constexpr int kHundredMillion = 283;
inline constexpr int kGoldIsShort = 289;
inline constexpr int kNotOpenYet = 380;
inline constexpr int kNotOpened = 1156;  ///< What a rune slot or a season that has not opened yet reads.
inline constexpr int kClaim = 1260;
/// (seconds) The close count of every result screen.
inline constexpr int kClosesIn = 1064;
inline constexpr int kClaimed = 1261;  ///< A claim button once the reward is had.
inline constexpr int kTipsTitle = 717;
inline constexpr int kUnranked = 2208;
inline constexpr int kNotInBag = 2110;     ///< An item that a use or a step needs is not in the bag.
inline constexpr int kOffTheList = 1325;   ///< A place that a ranking does not show: beyond its last row, or none.
inline constexpr int kRuleTitle = 1702;    ///< Over the rules of a play.
inline constexpr int kEmptyName = 2259;    ///< A name left empty.
inline constexpr int kRequestSent = 1505;  ///< A call for help, or a request to another, has gone out.
inline constexpr int kActivityNotRunning = 1801;  ///< An activity's entry pressed outside its hours.
inline constexpr int kLeaveEventScene = 2322;     ///< The question before leaving an event's scene.
inline constexpr int kLeaveDungeon = 1094;        ///< The question before leaving a dungeon or an activity's scene.
inline constexpr int kRecharge = 3155;
/// (colour, item, count) The prize that a draw gave, as the turntable's notice and the treasure hunt's record say it.
inline constexpr int kPrizeNotice = 3808;

}  // namespace game::CommonTexts
