/*
 * A row is filled in one of two ways: the list's data through `onFlush`, or the player's own
 * declaration through `setSelfData`. Both draw the shared part with `drawBody`, which hides every
 * badge, and then show what belongs to their case. `_isSelf` records which way was taken, and the
 * click handlers check it before they touch the data. Chat and friend requests first ask the
 * server whether the poster is online and go on in the reply.
 */
#include "game/marry/MarryDeclarationItem.h"

#include <fmt/chrono.h>

#include "data/cfg/Lang.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/base/Notices.h"
#include "game/friend/FriendCtrl.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryDeclarationTexts.h"
#include "game/notice/ChatShow.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/EventManager.h"
#include "sys/LayerManager.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Ids.h"
#include "util/tools/Nodes.h"

namespace game {
namespace {

// Values of `is_marry`; every other value is treated as single.
constexpr uint8_t kLovers = 1;
constexpr uint8_t kMarried = 2;

}  // namespace

void MarryDeclarationItem::init() {
    _uiPath = "src/data/ui/marry/MarryDeclarationItem";
    on("chatBtnClick", &MarryDeclarationItem::chatBtnClick);
    on("friendBtnClick", &MarryDeclarationItem::friendBtnClick);
    on("showRoleInfo", &MarryDeclarationItem::showRoleInfo);
}

// Names and declarations are the players' own words, and go into plain texts.
void MarryDeclarationItem::drawBody(int64_t sex, int64_t icon, const std::string& name, const std::string& words,
                                    uint32_t time) {
    util::Tools::setHeadIcon(sex, icon, image("headImg"));
    setText("nameText", name);
    setText("wordsText", words);
    setText("timeText", fmt::format("{:%Y-%m-%d}", engine::Clock::instance->localDate(time)));
    // Badges and the player's mark start hidden, so a row that is drawn again shows nothing left
    // over from its last poster.
    setVisible("marryImg_1", false);
    setVisible("marryImg_2", false);
    setVisible("roleSelfImg", false);
}

void MarryDeclarationItem::onFlush() {
    // Cleared even when there is no data, so a row once used for the player's own declaration does
    // not stay marked.
    _isSelf = false;
    if (!getData()) return;
    const proto::U30902::Entry& row = data();
    // The links reach up to the row above; the top row has none.
    setVisible("lock_1", getIndex() != 1);
    // Indexes count from 1, so 1 is the top row.
    setVisible("lock_2", getIndex() != 1);
    drawBody(row.sex, row.icon, row.name, row.words, row.time);

    const bool single = row.is_marry != kLovers && row.is_marry != kMarried;
    setVisible("siliao_btn", single);
    setVisible("friend_btn", single);
    setVisible("marryImg_1", row.is_marry == kLovers);
    setVisible("marryImg_2", row.is_marry == kMarried);
    // A couple's row has both buttons hidden, so the friend relation need not be asked.
    if (!single) return;
    // Grey is only a look: both buttons answer, each with its own refusal.
    const bool isFriend = FriendCtrl::instance->getRelation(row.rid) == Relation::Friend;
    // Exactly one of the two is grey: the friend button for a friend, the chat button for a
    // stranger.
    util::Tools::setGray(button("friend_btn"), isFriend);
    util::Tools::setGray(button("siliao_btn"), !isFriend);
}

void MarryDeclarationItem::setSelfData(const proto::U30956& own) {
    _isSelf = true;
    // The main role must exist by now. The declaration brings only words and time, so the portrait
    // and name come from the role.
    const MainRoleVo& role = *MainRoleVo::instance;
    drawBody(role.role_sex, role.icon, role.name, own.words, own.time);
    setVisible("roleSelfImg", true);
    // A row may have shown another poster before, so its buttons and links are hidden here and not
    // just left alone.
    for (const char* hidden : {"siliao_btn", "friend_btn", "lock_1", "lock_2"}) setVisible(hidden, false);
}

void MarryDeclarationItem::chatBtnClick() {
    if (_isSelf || !getData()) return;
    // A copy, because the reply comes later, when the row may already show another poster.
    const proto::U30902::Entry poster = data();
    FriendCtrl::instance->sendSearchRoleOnline(
        poster.rid, guard([poster](const proto::U15117& reply) {
            if (reply.online == 0) return showNotice(MarryDeclarationTexts::kOffline);
            sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT,
                      ChatShow::privateWith(
                          {.rid = poster.rid, .name = poster.name, .icon = poster.icon, .sex = poster.sex}));
            // The hall closes only after the chat is called up; for an offline poster it stays
            // open behind the notice.
            MarryCtrl::instance->closeView();
        }));
}

void MarryDeclarationItem::friendBtnClick() {
    if (_isSelf || !getData()) return;
    const proto::U30902::Entry poster = data();
    // The relation is asked again at the click, since it may have changed after the row was drawn
    // and its button greyed.
    if (FriendCtrl::instance->getRelation(poster.rid) == Relation::Friend)
        return showNotice(MarryDeclarationTexts::kAlreadyFriends);
    FriendCtrl::instance->sendSearchRoleOnline(poster.rid, guard([rid = poster.rid](const proto::U15117& reply) {
                                                   if (reply.online == 0)
                                                       return showNotice(MarryDeclarationTexts::kOffline);
                                                   // The request goes out only after the poster is
                                                   // found online. The captured id keeps it aimed at
                                                   // the person who was clicked.
                                                   FriendCtrl::instance->sendAddRelation(rid, Relation::Friend);
                                               }));
}

void MarryDeclarationItem::showRoleInfo() {
    // The player's own post can also stand in the list as an ordinary row, where `_isSelf` is
    // false, so the ids are compared as well.
    if (_isSelf || !getData() || util::Tools::compareId(data().rid, MainRoleVo::instance->id)) return;
    // The menu is filled from this fresh reply, not from the row, whose data may have changed by
    // then.
    PlayerInfoCtrl::instance->getPlayerInfo(data().rid, guard([](const proto::U17302& player) {
                                                FriendCtrl::instance->showMoreView(
                                                    ActionTarget{.rid = player.rid,
                                                                 .name = player.name,
                                                                 .lev = player.lev,
                                                                 .guild_name = player.guild_name,
                                                                 .fc = player.fc,
                                                                 .vip = player.vip,
                                                                 .sex = player.sex,
                                                                 .icon = player.icon},
                                                    &sys::LayerManager::instance->getLayer(sys::Layer::CHAT));
                                            }));
}

}  // namespace game
