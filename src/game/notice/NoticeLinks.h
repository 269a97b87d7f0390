// What opens the links of the notices' texts, registered by the features that own them from their own source files,
// by the link's tag (its first field; for a link that a pop-up runs by a handle's name, that name):
//
//     const NoticeLinkRegistration kMarketLink({"handle_market"},
//                                              [](std::string_view url) {
//                                              SellMarketCtrl::instance->openMarketLink(url); });
//
// A registration counts for as long as it lives; of two under one tag, the newest opens it.
#pragma once

#include <initializer_list>
#include <source_location>
#include <string_view>
#include <vector>

#include "sys/Registry.h"

namespace game {

struct NoticeLink {
    std::vector<std::string_view> keys;
    /// Gets the whole link, its tag and fields parted by commas.
    void (*open)(std::string_view url) = nullptr;
};

struct NoticeLinkRegistration : sys::Registration<NoticeLink> {
    using Open = void (*)(std::string_view url);

    NoticeLinkRegistration(std::initializer_list<std::string_view> tags, Open open,
                           std::source_location where = std::source_location::current())
        : Registration(NoticeLink{tags, open}, where) {}
};

namespace NoticeLinks {

/// Opens the link with what is registered under the tag; false, doing nothing, when nothing is.
bool open(std::string_view tag, std::string_view url);

}  // namespace NoticeLinks
}  // namespace game
