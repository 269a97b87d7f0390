// The texts of the relation overview, the divorce panel, the confession, the proposal and the wedding, by id.
#pragma once

#include "data/cfg/TextRange.h"

namespace game::RelationTexts {

// The overview and its certificate.
inline constexpr int kDays = 3448;  ///< "%s": the day count.
inline constexpr int kNoDinner = 46;
inline constexpr int kSingleTitle = 3371;
inline constexpr int kLoversTitle = 3372;
inline constexpr int kMarriedTitle = 3373;
inline constexpr int kNoPartnerForActivities = 3443;

// Break-up and divorce.
inline constexpr int kGoldOption = 3366;       ///< "%s": the amount.
inline constexpr int kBoundGoldOption = 3367;  ///< "%s": the amount.
inline constexpr int kBreakupForGold = 3374;   ///< "%s %s": the amount, the lover's name.
inline constexpr int kBreakupForBound = 3375;  ///< "%s %s": the amount, the lover's name.
inline constexpr int kDivorceRules = 3363;
inline constexpr int kAskConsultedDivorce = 3364;  ///< "%s": the spouse's name.
inline constexpr int kForcedDivorce = 3365;

// The confession.
inline constexpr int kChooseSomeone = 3389;

// The proposal.
inline constexpr int kWeddingDesc = 3385;
inline constexpr int kProposeTitle = 3380;
inline constexpr int kProposal = 3379;  ///< "%s %s %s": the cost, its item's name, the grade's name.
inline constexpr int kIPayAll = 3381;
inline constexpr int kHalfEach = 3382;
inline constexpr int kProposeLevel = 3425;  ///< "%s": the level needed.
inline constexpr config::TextRange kGradeNames{3395, 3};
inline constexpr int kProposerPays = 3351;  ///< "%s %s": the proposer's name, the grade's name.
inline constexpr int kHalfPaid = 3352;      ///< "%s %s %s": the proposer's name, the grade's name, the half cost.
inline constexpr int kWeddingWishes = 3378;

}  // namespace game::RelationTexts
