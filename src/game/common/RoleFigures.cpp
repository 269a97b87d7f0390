/*
 * Writes a role's figures into the widgets of its page, each value going to a fixed widget name
 * that has to match the layout letter for letter. Plain numbers are written as decimal text, the
 * enhance and reduce values go through `getSuffix` with their attribute key, and the power goes to
 * a nested panel.
 */
#include "game/common/RoleFigures.h"

#include <string>

#include "game/base/LayoutOwner.h"
#include "game/common/CommonPower.h"
#include "util/tools/Attributes.h"
#include "util/tools/Levels.h"

namespace game {

void showRoleFigures(const LayoutOwner& page, const RoleFigures& figures) {
    const auto number = [](int64_t value) { return std::to_string(value); };
    page.setText("textNumber1", number(figures.dmg));
    page.setText("textNumber2", number(figures.defence));
    page.setText("textNumber3", number(figures.life));
    page.setText("textNumber4", number(figures.critrate));
    page.setText("textNumber5", number(figures.tenacity));
    page.setText("textNumber6", number(figures.hitrate));
    page.setText("textNumber7", number(figures.evasion));
    page.setText("textTeshuNember1", util::Tools::getSuffix(figures.dmgEnhance, "dmg_enhance"));
    page.setText("textTeshuNember2", util::Tools::getSuffix(figures.dmgReduce, "dmg_reduce"));
    page.setText("textTeshuNember3", util::Tools::getSuffix(figures.critEnhance, "crit_enhance"));
    page.setText("textTeshuNember4", util::Tools::getSuffix(figures.critReduce, "crit_reduce"));
    // These two continue the numbering of the four above but are plain numbers, so they skip
    // `getSuffix`.
    page.setText("textTeshuNember5", number(figures.pk));
    page.setText("textTeshuNember6", number(figures.charm));
    page.setText("textName", figures.name);
    page.setText("Level", util::Tools::convertStepLev(figures.level));
    page.nested<CommonPower>("powPanel").setNum(figures.power);
}

}  // namespace game
