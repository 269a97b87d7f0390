/*
 * Finds the opener registered for a link's tag and passes the link to it.
 */
#include "game/notice/NoticeLinks.h"

namespace game {

bool NoticeLinks::open(std::string_view tag, std::string_view url) {
    const NoticeLink* link = sys::Registry<NoticeLink>::findLatest(tag);
    if (!link) return false;
    link->open(url);
    return true;
}

}  // namespace game
