/*
 * Shows, hides and fills the gathering bar, which starts hidden; setting its text or percentage
 * does not bring it into view, so show has to be called as well.
 */
#include "game/main/GatherBar.h"

#include "data/cfg/Lang.h"
#include "engine/ui/LoadingBar.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneTexts.h"

namespace game {
void GatherBar::show() {
    root().setVisible(true);
}

void GatherBar::hide() {
    if (SceneCtl::instance->isStarted()) root().setVisible(false);
}

void GatherBar::setTxt(std::string_view text) {
    setText("barText", text.empty() ? config::lang[SceneTexts::kGathering] : text);
}

void GatherBar::setPercent(int percent) {
    get<engine::LoadingBar>("bar").setPercent(percent);
}

}  // namespace game
