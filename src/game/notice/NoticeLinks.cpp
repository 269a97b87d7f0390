#include "game/notice/NoticeLinks.h"

#include <map>

namespace game {
namespace {

std::map<std::string_view, NoticeLinkRegistration::Open, std::less<>>& noticeLinks() {
    static std::map<std::string_view, NoticeLinkRegistration::Open, std::less<>> byTag;
    return byTag;
}

}  // namespace

NoticeLinkRegistration::NoticeLinkRegistration(std::initializer_list<std::string_view> tags, Open open) : _tags(tags) {
    for (const std::string_view tag : _tags) noticeLinks().insert_or_assign(tag, open);
}

NoticeLinkRegistration::~NoticeLinkRegistration() {
    for (const std::string_view tag : _tags) noticeLinks().erase(tag);
}

bool NoticeLinks::open(std::string_view tag, std::string_view url) {
    const auto found = noticeLinks().find(tag);
    if (found == noticeLinks().end()) return false;
    found->second(url);
    return true;
}

}  // namespace game
