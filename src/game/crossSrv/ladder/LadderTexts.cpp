/*
 * Formats the season's first and last day into a text chosen by its id, or says that the season
 * has not opened.
 */
#include "game/crossSrv/ladder/LadderTexts.h"

#include "data/cfg/Lang.h"
#include "data/proto/proto_325.h"
#include "engine/base/Clock.h"
#include "game/common/CommonTexts.h"

namespace game::LadderTexts {

std::string seasonLine(int textId, const proto::U32501& self) {
    if (self.s_time == 0) return config::lang[CommonTexts::kNotOpened];
    // std::tm counts years from 1900 and months from 0, so a tm_year of 124 and a tm_mon of 2 must
    // be shown as 2024 and 3.
    const std::tm start = engine::Clock::instance->localDate(self.s_time);
    const std::tm end = engine::Clock::instance->localDate(self.e_time);
    return config::lang.format(textId, start.tm_year + 1900, start.tm_mon + 1, start.tm_mday, end.tm_year + 1900,
                               end.tm_mon + 1, end.tm_mday);
}

}  // namespace game::LadderTexts
