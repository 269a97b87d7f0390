/*
 * Words one moment of the countdown; at zero or below `format` is left aside, so a late tick
 * cannot show a negative time.
 */
#include "game/exterior/BlessingExpiry.h"

#include "data/cfg/Lang.h"
#include "data/table/TextFormat.h"
#include "game/exterior/ExteriorTexts.h"
#include "util/tools/TimeText.h"

namespace game {

std::string blessingExpiryLine(std::string_view format, int64_t left) {
    if (left <= 0) return std::string(config::lang[ExteriorTexts::kBlessingLasts]);
    return config::formatText(format, {util::Tools::formatTime(left, util::Tools::TimeForm::Compact)});
}

}  // namespace game
