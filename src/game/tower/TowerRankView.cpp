/*
 * Registers the ranking window, instantiates it for TowerKind, and fills one line of the list with
 * the rank, name and score of its entry.
 */
#include "game/tower/TowerRankView.h"

#include "game/tower/TowerKinds.h"
#include "game/tower/TowerRankViewImpl.h"

namespace game {
namespace {

const TowerRankRegistration<TowerCtrl, TowerRank> kTowerRank;

}  // namespace

void TowerRankItem::init() {
    _uiPath = "src/data/ui/tower/TowerRankItem";
}

void TowerRankItem::onFlush() {
    setText("textRank", std::to_string(data().rank));
    setText("textName", data().name);
    setText("textScore", std::to_string(data().score));
}

template class TowerRankWindow<TowerKind>;

}  // namespace game
