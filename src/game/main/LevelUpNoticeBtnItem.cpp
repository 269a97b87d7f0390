/*
 * Shows a hint's name on a button; a tap jumps to the hint's target and then closes the level-up
 * layer. The tap reads the stored hint, so reset also changes where it leads.
 */
#include "game/main/LevelUpNoticeBtnItem.h"

#include "game/jump/JumpManager.h"
#include "game/main/MainView.h"

namespace game {

void LevelUpNoticeBtnItem::init() {
    _uiPath = "src/data/ui/main/StrongBtnItem";
    on("btnClick", [this] {
        sys::JumpManager::jumpToView(_param.deply);
        MainView::instance->closeLevelUpLayer();
    });
}

void LevelUpNoticeBtnItem::reset(config::TaskTables::Hint hint) {
    _param = std::move(hint);
    setText("goButton", _param.name);
}

}  // namespace game
