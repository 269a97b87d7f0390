// The steps of `TowerLobby`, for the two sources that make its twins.
#pragma once

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/base/Hud.h"
#include "game/common/GameItem.h"
#include "game/common/PlayerLook.h"
#include "game/shop/ShopCtrl.h"
#include "game/tips/TipCtrl.h"
#include "game/tower/TowerLobby.h"

namespace game {
namespace {

// Fills the lobby once at opening and afterwards redraws only the champion. Opening asks for the
// champion if the kind wants it, fills the fixed parts, subscribes flush to the champion event and
// draws what the model already holds; a later answer then replaces the figure. The page owns that
// figure and drops it before each redraw and at close. The buttons only hand over to other
// controllers.
constexpr int kShownRewards = 4;
/// The jump that the lobbies announce as they open: the tower's tab of the container.
const OpenedView kTowerJump{.kind = 1, .id = 22};

}  // namespace

template <class Kind>
void TowerLobby<Kind>::init() {
    _uiPath = "src/data/ui/tower/TowerUI";
    if (!Kind::kPictureSheet.empty()) addResource(std::string(Kind::kPictureSheet));
    on("onClickTips", &TowerLobby::onClickTips);
    on("onClickHonorShop", &TowerLobby::onClickHonorShop);
    on("onClickEnter", &TowerLobby::onClickEnter);
}

template <class Kind>
void TowerLobby<Kind>::openViewCallBack() {
    auto& ctrl = *Kind::Ctrl::instance;
    if (Kind::kAsksForChampion) ctrl.sendLastFirstRoleReq();
    // Stays hidden until flushRoleModel finds a champion to name.
    setVisible("textName", false);
    setText("textOpenDesc", ActiveHallCtrl::getActTimeStr(Kind::kOpeningTimes));
    const config::Gains& rewards = ctrl.getModel().getRewardShowList();
    for (int cell = 1; cell <= kShownRewards; ++cell) {
        // Cells count from 1 and rewards from 0, so itemReward1 shows rewards[0]. With two
        // rewards, cells 3 and 4 are given none.
        const auto index = static_cast<size_t>(cell - 1);
        nested<GameItem>(fmt::format("itemReward{}", cell))
            .setData(index < rewards.size() ? std::optional<ItemInfo>(rewards[index]) : std::nullopt);
    }
    if (Kind::kTitle) setText("Text_5", config::lang[*Kind::kTitle]);
    if (!Kind::kPicture.empty()) image("Image_13").loadCSprite(Kind::kPictureSheet, Kind::kPicture);
    listen(Kind::kChampionUpdate, &TowerLobby::flush);
    flush();
    sys::fire(MainEvent::OPEN_VIEW, kTowerJump);
}

template <class Kind>
void TowerLobby<Kind>::closeViewCallBack() {
    ShowTemplate::drop(_figure);
}

template <class Kind>
void TowerLobby<Kind>::flush() {
    // The model keeps the champion meanwhile, and the next opening draws it.
    if (!isOpen()) return;
    flushRoleModel();
}

template <class Kind>
void TowerLobby<Kind>::flushRoleModel() {
    const TowerModel::Champion* champion = Kind::Ctrl::instance->getModel().getLastFirstRole();
    // The figure is rebuilt, not changed, so no look of the former champion remains.
    ShowTemplate::drop(_figure);
    _figure = engine::make<ShowTemplate>(node("layoutRoleMan"));
    if (champion) {
        // Looks of attribute numbers that the table lacks are left out, and the rest of the figure still shows.
        _figure->setData(lookOf(champion->show_arg));
        _figure->setwingVisible(false);
        _figure->setmountVisible(false);
        setVisible("textName", true);
        setText("textName", champion->name);
    }
    // Covers both a champion not yet told and a record with an empty name, which means that there
    // was none.
    setVisible("imgVacant", !champion || champion->name.empty());
}

template <class Kind>
void TowerLobby<Kind>::onClickTips() {
    TipCtrl::instance->openDesc(config::lang[TowerTexts::kRulesTitle], config::lang[Kind::kRules]);
}

template <class Kind>
void TowerLobby<Kind>::onClickHonorShop() {
    ShopCtrl::instance->openView(Kind::kShop);
}

template <class Kind>
void TowerLobby<Kind>::onClickEnter() {
    Kind::Ctrl::instance->enterTower();
}

}  // namespace game
