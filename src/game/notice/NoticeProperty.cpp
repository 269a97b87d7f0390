/*
 * Turns rises of attributes into gain notices: init subscribes announce to the change event of
 * each marked attribute, and announce words the gain as plain text or as an item token.
 */
#include "game/notice/NoticeProperty.h"

#include "data/cfg/AttrData.h"
#include "data/cfg/Lang.h"
#include "game/base/Notices.h"
#include "game/notice/NoticeTexts.h"
#include "game/scene/RoleInfoEvent.h"

namespace game {
namespace {

void announce(const NumberChange& change) {
    if (change.value <= change.old) return;
    // Unsigned, so that no two values can overflow it.
    const uint64_t gain = static_cast<uint64_t>(change.value) - static_cast<uint64_t>(change.old);
    const config::AttrRow& attribute = config::AttrData.DATA1.at(change.key);
    if (attribute.item_id == 0) return showNotice(config::lang.format(NoticeTexts::kGain, attribute.name, gain));
    // Doubled braces are literal ones: item 10001 with a gain of 5 becomes "{item,[10001,0,5]}".
    util::Tools::sendNoticeByKey("notice_gain_notice", fmt::format("{{item,[{},0,{}]}}", attribute.item_id, gain));
}

}  // namespace

void NoticeProperty::init() {
    for (const auto& [number, attribute] : config::AttrData.DATA1) {
        if (attribute.is_notice > 0) listen(RoleInfoEvent::NumberChanged[attribute.label], &announce);
    }
}

}  // namespace game
