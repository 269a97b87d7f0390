/*
 * Turns one hit of the log into a line of rich text and keeps the handle to it. Opening the row
 * and giving it another hit both go through reset, which formats the hit, takes the earlier line
 * away and builds the new one.
 */
#include "game/boss/shareBoss/BossShareHisTextItem.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/base/Clock.h"
#include "game/boss/shareBoss/ShareBossTexts.h"
#include "util/Markup.h"
#include "util/tools/RichTextTools.h"

namespace game {

// 1200 gives "12", 1250 gives "12.5" and 1205 gives "12.05"; the two-digit padding keeps five
// hundredths from reading as five tenths.
std::string hitDamage(uint32_t hurt) {
    constexpr uint32_t kCents = 100;
    const uint32_t whole = hurt / kCents;
    const uint32_t cents = hurt % kCents;
    if (cents == 0) return std::to_string(whole);
    if (cents % 10 == 0) return fmt::format("{}.{}", whole, cents / 10);
    return fmt::format("{}.{:02}", whole, cents);
}

void BossShareHisTextItem::init() {
    _uiPath = "src/data/ui/boss/ShareBossHisTextUI";
}

void BossShareHisTextItem::openViewCallBack() {
    reset(_param);
}

void BossShareHisTextItem::closeViewCallBack() {
    if (_line) _line->removeFromParent();
    _line = {};
}

void BossShareHisTextItem::reset(proto::ShareBossHit entry) {
    _param = std::move(entry);
    const std::tm at = engine::Clock::instance->localDate(_param.ts);
    // The name is escaped because the whole line is parsed as markup, where signs in a name would
    // otherwise act as formatting.
    const std::string line =
        config::lang.format(ShareBossTexts::kHit, fmt::format("{:02}:{:02}:{:02}", at.tm_hour, at.tm_min, at.tm_sec),
                            util::escapeMarkup(_param.name), hitDamage(_param.hurt));
    if (_line) _line->removeFromParent();
    _line = util::Tools::ConvertTextToRichText(text("strText"), line).richText;
}

}  // namespace game
