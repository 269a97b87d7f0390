#include "game/main/GatherBar.h"

#include "engine/base/Log.h"

namespace game {

void GatherBar::show() {
    notBuilt("GatherBar::show");
}

void GatherBar::hide() {
    notBuilt("GatherBar::hide");
}

void GatherBar::setTxt(std::string_view) {
    notBuilt("GatherBar::setTxt");
}

void GatherBar::setPercent(int) {
    notBuilt("GatherBar::setPercent");
}

}  // namespace game
