// The controller of either tower: the tower of the player's own server and the one across servers are twins that
// differ only in their table, their messages and their screens. Each twin is a `TowerCtrlOf` over the messages of
// its tower, given as a wire description:
//
//     struct TowerWire {
//         using AskChampion = proto::P20500; using Enter = proto::P20502; using AskRank = proto::P20504;
//         using Layer = proto::U20503; using Rank = proto::U20505; using Honours = proto::U20506;
//         static const config::TowerTables& table() { return config::TowerData; }
//         static constexpr const sys::Event<>& kLayerUpdate = TowerEvent::TOWER_INFO_UPDATE;  // and the other three
//     };
//     class TowerCtrl final : public TowerCtrlOf<TowerCtrl, TowerWire> { ... };
//
// The screens register from their own sources, so that no controller names them: the lobby as the page of the
// twin's tab (`TabPageRegistration<TowerCtrl, TowerView>("Tower")`), the in-scene panel and the score rank with
//
//     const TowerPanelRegistration<TowerCtrl, TowerSceneInfo> kPanel;
//     const TowerRankRegistration<TowerCtrl, TowerRank> kRank;
//
// Open screens redraw on the twin's events, which fire after the model has taken the record.
#pragma once

#include <optional>
#include <string_view>

#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/common/TabPages.h"
#include "game/tower/TowerModel.h"
#include "sys/Event.h"
#include "sys/Registry.h"

namespace game {

/// How a twin's screens are reached, each by its newest registration; none until its screen has registered.
template <class Ctrl>
struct TowerPanelScreen {
    void (*open)(Ctrl&);
    void (*close)(Ctrl&);
};

template <class Ctrl>
struct TowerRankScreen {
    void (*open)(Ctrl&);
};

template <class Ctrl, class Panel>
struct TowerPanelRegistration : sys::Registration<TowerPanelScreen<Ctrl>> {
    TowerPanelRegistration() : sys::Registration<TowerPanelScreen<Ctrl>>(&openPanel, &closePanel) {}

private:
    static void openPanel(Ctrl& ctrl) { ctrl.template view<Panel>().open(); }
    static void closePanel(Ctrl& ctrl) {
        if (ctrl.panelMade()) ctrl.template view<Panel>().close();
    }
};

template <class Ctrl, class Rank>
struct TowerRankRegistration : sys::Registration<TowerRankScreen<Ctrl>> {
    TowerRankRegistration() : sys::Registration<TowerRankScreen<Ctrl>>(&openRank) {}

private:
    static void openRank(Ctrl& ctrl) { ctrl.template view<Rank>().open(); }
};

/// The newest registration's screen; null until one has registered.
template <class Screen>
const Screen* towerScreenOf() {
    return sys::Registry<Screen>::newest();
}

template <class Self, class Wire>
class TowerCtrlOf : public BaseCtrl<Self>, public TabHost {
public:
    TowerModel& getModel() { return _model; }
    const TowerModel& getModel() const { return _model; }

    /// The lobby, the page of the twin's tab in the container.
    TabPage& getView(std::string_view tab) override { return TabPages<Self>::get(static_cast<Self&>(*this), tab); }
    bool hasView(std::string_view tab) const override { return TabPages<Self>::has(tab); }

    /// Whether a death on the present layer drops the player a layer; false before any record.
    bool getIsFall() const { return _model.isFallLayer(); }
    /// On entering the tower's scene: opens the in-scene panel and puts the skill bar in place of the function menu.
    void openTowerScene();
    /// On leaving it.
    void closeTowerScene();
    /// The score rank, from the panel.
    void openRank();
    /// Whether the panel has been made; it is kept from then on.
    bool panelMade() const { return _panelMade; }

    /// Whether the activity runs, so that the lobby may send the player in.
    bool canEnter() const { return static_cast<const Self&>(*this).isRunning(); }
    /// The lobby's way in: while the activity runs, sends the entry and closes the container; otherwise tells the
    /// player so and sends nothing.
    void enterTower();

    void sendLastFirstRoleReq() { this->sendGameNetProto(typename Wire::AskChampion{}); }
    void sendEnterReq() { this->sendGameNetProto(typename Wire::Enter{}); }
    void sendScoreRankReq() { this->sendGameNetProto(typename Wire::AskRank{}); }

protected:
    /// The towers' tabs never show a red dot.
    std::optional<bool> checkPop(std::string_view) override { return false; }
    void registerTowerCallbacks();
    /// Stores the champion and lets the open lobby redraw it.
    void takeLastFirstRole(TowerModel::Champion champion);

private:
    void onTowerInfo(const typename Wire::Layer& record);
    void onScoreRank(const typename Wire::Rank& record);
    void onHonorShowInfo(const typename Wire::Honours& record);

    TowerModel _model{Wire::table()};
    bool _panelMade = false;
};

}  // namespace game
