/*
 * Fills one row for a role and chooses what to show by the kind of list that the row belongs to.
 * Opening subscribes to changes of the relations and then goes through reset, which can run again
 * with another role on the same nodes; it therefore sets each part that varies with the role both
 * ways, shown and hidden. The buttons are titled on the first reset alone, so an item has to stay
 * with one kind of list. The click handlers read the role and the kind at the moment of the tap.
 */
#include "game/friend/RelationItem.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/base/Notices.h"
#include "game/common/PlayerActions.h"
#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendEvent.h"
#include "game/friend/FriendWindowTexts.h"
#include "game/notice/ChatShow.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "sys/EventManager.h"
#include "sys/Time.h"
#include "util/Markup.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Levels.h"
#include "util/tools/Nodes.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using config::lang;
namespace Texts = FriendWindowTexts;

constexpr std::string_view kRelationItemSheet = "res/newui/friend.csprite";
constexpr int64_t kLongAgoSeconds = 3600;
// The second line of a row; an application splits it in two, its guild under its power.
constexpr float kLineX = 96;
constexpr float kSecondLineY = 26;
// These two lie 12 above and 12 below the single line's 26, so move the three together.
constexpr float kApplicationPowerY = 38;
constexpr float kApplicationGuildY = 14;
const engine::Color kGrey = engine::Color::rgb(0x7f7f7f);
const engine::Color kIntimacyGreen = engine::Color::rgb(0x38e13c);
const engine::Color kEventRed = engine::Color::rgb(0xff6f5c);

// A time slightly ahead of the server's clock counts as just now: 100 seconds in the future gives
// 0, not -100.
int64_t secondsSince(int64_t time) {
    return std::max<int64_t>(0, sys::Time::instance->getServerTime() - time);
}

}  // namespace

std::string relationNameLine(const std::string& name, int64_t lev, bool offline) {
    // The result is read as markup, so the name is escaped before it is put into the text.
    // Escaping the finished line would also spoil the markup that the text itself brings.
    return lang.format(offline ? Texts::kOfflineNameLine : Texts::kNameLine, util::escapeMarkup(name),
                       util::Tools::convertStepLev(lev));
}

// The number of the relation names the image: Enemy is 2 and loads relation_2.png. Renumbering the
// enum would therefore show the wrong marks. For None no image is loaded at all.
void showRelationMark(const LayoutOwner& owner, Relation other) {
    owner.setVisible("relationIcon", other != Relation::None);
    if (other != Relation::None) {
        owner.image("relationIcon")
            .loadCSprite(kRelationItemSheet, fmt::format("relation_{}.png", static_cast<int>(other)));
    }
}

std::string enemyEventAge(int64_t seconds) {
    // The time since a deed in its largest unit: the offline wording ("离线2小时") would say that the enemy is away.
    std::string text = util::Tools::formatTime3(seconds, true);
    // 1800 seconds stay a plain duration and so do exactly 3600; 7200 get the suffix, since the
    // largest unit alone drops the remainder.
    if (seconds > kLongAgoSeconds) text += lang[Texts::kLongAgo];
    return text;
}

void RelationItem::init() {
    _uiPath = "src/data/ui/friend/RelationItemUI";
    on("btnClickOne", &RelationItem::btnClickOne);
    on("btnClickTwo", &RelationItem::btnClickTwo);
    on("openChat", &RelationItem::openChat);
    on("sendFlower", &RelationItem::sendFlower);
}

void RelationItem::openViewCallBack() {
    // The mark depends on the other lists, so a change of any kind recomputes it, whichever role
    // it concerns. A full replacement needs no listener here, as the list view then fills its rows
    // anew.
    const auto recompute = [this] { showRelationIcon(); };
    listen(FriendEvent::ADD_RELATION_RETURN, recompute);
    listen(FriendEvent::REMOVE_RELATION_RETURN, recompute);
    // reset takes the row by value, so the item can hand over its own parameter and have it moved
    // back in.
    reset(getParam());
}

void RelationItem::reset(RelationRow row) {
    _param = std::move(row);
    // The exchange gives false on the first call and true ever after, so the titles are set once.
    // It has to follow the assignment of _param, from which titleButtons reads the kind.
    if (!std::exchange(_titled, true)) titleButtons();
    const Relation type = getParam().viewIndex;
    const RelationRecord& role = getData();
    // Only the friends' list distinguishes offline roles; an enemy with a logout time keeps the
    // normal look.
    const bool offline = type == Relation::Friend && role.logout != 0;

    setText("name", "");
    const std::string line = relationNameLine(role.name, role.lev, offline);
    // The rich text is built once from the "name" node and afterwards only given a new line, so a
    // reused row does not gather several names.
    if (_name) {
        _name->reset(line);
    } else {
        _name = util::Tools::ConvertTextToRichText(get<engine::Text>("name"), line, true).richText;
    }
    util::Tools::setHeadIcon(role.sex, role.icon, image("headIcon"));
    setVisible("power", type != Relation::Friend);
    setText("fightNumber", std::to_string(role.fc));
    setVisible("vip", false);

    const bool application = type == Relation::Apply;
    // Power and intimacy can share one place because a friend shows only intimacy, and an enemy or
    // a blacklisted role only power. An application shows both and needs the two heights.
    node("power").setPosition({kLineX, application ? kApplicationPowerY : kSecondLineY});
    node("intimacy").setPosition({kLineX, application ? kApplicationGuildY : kSecondLineY});
    setVisible("intimacy", type == Relation::Friend || application);
    if (type == Relation::Friend) setText("intimacy", lang.format(Texts::kIntimacy, role.intimacy));
    if (type == Relation::Apply) {
        // On an application the intimacy node carries the guild instead, in white; a friend's row
        // gets its colour from showOnline.
        setText("intimacy",
                lang.format(Texts::kGuild, role.guild_name.empty() ? lang[Texts::kNoGuild] : role.guild_name));
        text("intimacy").setTextColor(engine::kWhite);
    }

    setVisible("outLineTime", offline);
    if (offline)
        setText("outLineTime",
                lang.format(Texts::kOfflineFor, util::Tools::getOutLineTimeStr(secondsSince(role.logout))));

    // An event_map of 0 means that there is no deed to tell.
    const bool eventLine = type == Relation::Enemy && role.event_map != 0;
    setVisible("Text_37", eventLine);
    if (eventLine) {
        const config::SceneRow* scene = config::MapData.scene.find(role.event_map);
        // A map without a row in the table leaves the place empty and still shows the age.
        setText("Text_37", lang.format(Texts::kEnemyEvent, enemyEventAge(secondsSince(role.event_time)),
                                       scene ? scene->name : std::string()));
    }
    // An enemy's row shows the deed or the hot chat, never both: with event_map 0 and hot_chat 5
    // the hot chat appears, with a map set it stays hidden. A hot_chat of 0 hides it for friends
    // too.
    const bool hotChat = (type == Relation::Friend || (type == Relation::Enemy && !eventLine)) && role.hot_chat != 0;
    setVisible("hotChat", hotChat);
    if (hotChat) setText("relationName", FriendCtrl::getFriendCfgInfo(role.hot_chat));

    setVisible("bg_0", PlayerInfoCtrl::instance->bond().isPartner(role.rid));
    showRelationIcon();
    // Called for online friends as well, so that a row that last showed an offline one loses its
    // grey.
    if (type == Relation::Friend) showOnline(!offline);
}

void RelationItem::titleButtons() {
    const Relation type = getParam().viewIndex;
    const bool friendRow = type == Relation::Friend;
    // The lines stand either side of the chat and flower buttons, and go with them.
    for (const char* shown : {"chatButton", "flowerButton", "Image_1", "Image_1_0"}) setVisible(shown, friendRow);
    setVisible("btn_2", type == Relation::Apply);
    // The titles must agree with what btnClickOne and btnClickTwo do for the same kind; enemies
    // and blacklist share the default in both.
    switch (type) {
        case Relation::Friend: setText("btn_1", lang[Texts::kMore]); break;
        case Relation::Apply:
            setText("btn_1", lang[Texts::kAccept]);
            setText("btn_2", lang[Texts::kRefuse]);
            button("btn_2").loadCSpriteNormal("res/newui/common.csprite", "button3.png");
            break;
        default: setText("btn_1", lang[Texts::kDelete]); break;
    }
}

void RelationItem::showRelationIcon() {
    const Relation type = getParam().viewIndex;
    // A blacklist row shows no mark, although the model could name a friend for it.
    showRelationMark(*this, type == Relation::Blacklist ? Relation::None
                                                        : FriendCtrl::instance->getOtherRelation(type, getData().rid));
}

// Only friend rows come here, in both directions: each colour set for offline has its counterpart
// for online.
void RelationItem::showOnline(bool online) {
    for (const std::string_view part : {"headIcon", "relationIcon", "power", "hotChat"})
        util::Tools::setGray(node(part), !online);
    text("intimacy").setTextColor(online ? kIntimacyGreen : kGrey);
    text("Text_37").setTextColor(online ? kEventRed : kGrey);
    text("fightNumber").setTextColor(online ? engine::kWhite : kGrey);
    // Greyed but still touchable, so that a tap can say that the friend is away.
    util::Tools::setGray(node("chatButton"), !online);
    button("flowerButton").setEnabled(online);
}

void RelationItem::btnClickOne() {
    const RelationRecord& role = getData();
    switch (getParam().viewIndex) {
        case Relation::Friend: FriendCtrl::instance->showMoreView(role); break;
        // 1 accepts the application; btnClickTwo sends 0 to refuse it.
        case Relation::Apply: FriendCtrl::instance->sendRequestApply(role.rid, 1); break;
        // The kind of the row is also the list from which the role is deleted, so an enemy who is
        // in another list too stays there.
        default: FriendCtrl::instance->sendDelet(role.rid, getParam().viewIndex); break;
    }
}

void RelationItem::btnClickTwo() {
    if (getParam().viewIndex == Relation::Apply) FriendCtrl::instance->sendRequestApply(getData().rid, 0);
}

void RelationItem::openChat() {
    const RelationRecord& role = getData();
    if (role.logout != 0) return util::Tools::sendNoticeByKey("notice_chat_offline");
    // The message is built from the row's own record, so it goes out before the window that holds
    // the row closes.
    sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT,
              ChatShow::privateWith(
                  {.rid = role.rid, .name = role.name, .lev = role.lev, .icon = role.icon, .sex = role.sex}));
    FriendCtrl::instance->closeView();
}

void RelationItem::sendFlower() {
    doPlayerAction(PlayerAction::SendFlowers, getData().rid);
    FriendCtrl::instance->closeView();
}

}  // namespace game
