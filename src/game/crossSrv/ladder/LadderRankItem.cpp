/*
 * Draws one ranking row, both as it opens and each time reset() hands it another entry, with the
 * grade name worked out from the score in val1.
 */
#include "game/crossSrv/ladder/LadderRankItem.h"

#include "game/crossSrv/ladder/LadderCtrl.h"

namespace game {

void LadderRankItem::init() {
    _uiPath = "src/data/ui/ladder/LadderRankItem";
}

void LadderRankItem::openViewCallBack() {
    reset(getParam());
}

void LadderRankItem::reset(proto::RankRecord entry) {
    _param = std::move(entry);
    setText("idx", std::to_string(_param.rank));
    setText("name", _param.name);
    setText("levelName", LadderCtrl::getLevelGradeByScore(_param.val1).name);
    setText("score", std::to_string(_param.val1));
}

}  // namespace game
