/*
 * Fills two player lists from what SitCtrl holds and turns a tap on a row's button into a request.
 * The first list asks the server when it opens and is rebuilt when the update event arrives; the
 * second reads the invitations already held. Both handlers finish by closing their own window.
 */
#include "game/sit/SitViews.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/map/MapCtl.h"
#include "game/sit/SitCtrl.h"
#include "game/sit/SitEvent.h"
#include "game/sit/SitTexts.h"

namespace game {
namespace {

constexpr std::string_view kTitle = "邀请双修";
constexpr std::string_view kDoubleTitle = "双  修";

PlayerRowData rowOf(const proto::SitPartner& partner) {
    return {.rid = partner.rid, .name = partner.name, .lev = partner.lev, .sex = partner.sex, .icon = partner.icon_id};
}

}  // namespace

void SitListView::openViewCallBack() {
    // Listening starts before the request goes out, so the answer cannot arrive unheard.
    PlayerListView::openViewCallBack();
    listen(SitEvent::UPDATE_LIST, &SitListView::refresh);
    SitCtrl::instance->reqDoubleList();
}

std::string SitListView::title() const {
    return std::string(kTitle);
}

std::vector<PlayerListRow> SitListView::rows() {
    std::vector<PlayerListRow> rows;
    for (const proto::SitPartner& partner : SitCtrl::instance->getSitList()) {
        // The handler captures nothing and works from the row it is given, so it keeps no
        // reference into SitCtrl's list, which can change before the tap.
        rows.push_back({.player = rowOf(partner),
                        .actionTitle = std::string(kDoubleTitle),
                        .onAction = [](const PlayerListRow& row, int) { startDouble(row); }});
    }
    return rows;
}

void SitListView::startDouble(const PlayerListRow& row) {
    // In the peach garden partners are invited; elsewhere the role walks up and sits down with them.
    if (MapCtl::instance->isMapType(config::SceneType::PANTAO)) {
        SitCtrl::instance->reqDouble(row.player.rid);
    } else {
        OperateCtl::instance->doDouble(row.player.rid);
    }
    SitCtrl::instance->closeListView();
}

std::string SitAnswerListView::title() const {
    return std::string(kTitle);
}

std::vector<PlayerListRow> SitAnswerListView::rows() {
    std::vector<PlayerListRow> rows;
    for (const proto::SitPartner& invitation : SitCtrl::instance->getAnswerSitList()) {
        rows.push_back({.player = rowOf(invitation),
                        .actionTitle = config::lang[SitTexts::kAccept],
                        .onAction = [](const PlayerListRow& row, int) { accept(row); }});
    }
    return rows;
}

void SitAnswerListView::accept(const PlayerListRow& row) {
    SitCtrl& sit = *SitCtrl::instance;
    sit.answerDouble(row.player.rid, 1);
    // The next opening shows whatever SitCtrl still holds, so the held invitations are updated
    // before the window closes. Closing comes last, so nothing here needs the row to outlive the
    // window.
    sit.cleanAnswerSitList(row.player.rid);
    sit.closeAnswerView();
}

}  // namespace game
