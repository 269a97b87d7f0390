/*
 * Draws one tower chapter from its record and the role's level and power. `setData` keeps the
 * record and step, lights the points of the path, settles what the page offers (challenge, lock or
 * stamp) and shows the portrait; `startChallenge` later reads the kept record to enter the
 * dungeon. A page turn goes through `playAction`, whose callback is the moment to call `setData`
 * for the next chapter. Closing empties the record and the step.
 */
#include "game/fuben/meiren/MeiRenChapterView.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/meiren/FuBenMeirenRules.h"
#include "game/fuben/meiren/MeiRenPoint.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/layout/Placement.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

const TemplateRegistration<MeiRenChapterView> kMeiRenChapterViewTemplate("game/fuben/meiren/MeiRenChapterView");

}  // namespace

void MeiRenChapterView::init() {
    _uiPath = "src/data/ui/fuben/meiren/MeiRenChapterUI";
    on("startChallenge", &MeiRenChapterView::startChallenge);
}

void MeiRenChapterView::openViewCallBack() {
    _wipe.attach(node("layoutNode"), node("mask").detach(), node("Image_7"), {&node("scroll1"), &node("scroll2")});
}

void MeiRenChapterView::closeViewCallBack() {
    _cover.clear();
    _chapter = {};
    _step = 0;
}

// Points are found by node name, so index 3 is `node_3`; an index has to be one that the layout
// has.
MeiRenPoint& MeiRenChapterView::point(int index) const {
    return nested<MeiRenPoint>(fmt::format("node_{}", index));
}

void MeiRenChapterView::setData(const proto::MeiRenChapter& chapter, int step) {
    _chapter = chapter;
    _step = step;
    const int id = static_cast<int>(chapter.id);
    const int cell = chapter.cell;
    // A point is left with the state of its highest floor, so it lights once all its floors are cleared.
    for (int floor = 1; floor <= meiren::kFloors; ++floor)
        point(meiren::pointOfFloor(floor)).setData(id, floor <= cell, floor, meiren::isBossFloor(floor));

    // The same page is filled for one chapter after another, so whatever the last one showed is
    // put back before the cases below choose again.
    engine::Button& challenge = button("challeng_btn");
    challenge.setVisible(false);
    setVisible("notActImg", false);
    setVisible("passImg", false);
    setVisible("progressImg", true);
    // Without a role the step counts as 0, which locks each chapter from step 1 up.
    const int roleStep = MainRoleVo::instance ? util::Tools::convertStep(MainRoleVo::instance->role_lev) : 0;
    if (cell >= meiren::kFloors) setVisible("passImg", true);
    if (roleStep < step) {
        util::Tools::setStepBadge(node("gradeImg_0"), step);
        util::reflow(node("lockRow"));
        setVisible("notActImg", true);
        setVisible("progressImg", false);
    }
    // The challenge needs both floors left and a step within reach: for a role at step 3, chapter
    // 3 with 12 floors cleared offers it, while chapter 4 shows its lock instead.
    if (cell < meiren::kFloors && step <= roleStep) {
        const config::DungeonBeautyTables::Floor* power = meiren::floorRow(id, std::max(cell, 1));
        const int64_t rolePower = MainRoleVo::instance ? MainRoleVo::instance->role_fc : 0;
        challenge.setVisible(true);
        // A floor without a row gives no dot, whatever the role's power.
        util::Tools::addRedPoint(challenge, power && rolePower >= power->zdl);
    }
    // Names the floor to climb next, held at the top one: 12 cleared gives 13, and 30 cleared
    // stays at 30.
    setText("progressText", config::lang.format(FuBenLobbyTexts::kFloorTitle, std::min(cell + 1, meiren::kFloors)));
    util::reflow(node("progressRow"));
    util::Tools::setStepBadge(node("gradeImg"), step);
    showCover(id);
}

void MeiRenChapterView::showCover(int chapterId) {
    const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(chapterId);
    // A chapter without a dungeon row is still passed on, with no cover named, so this call
    // replaces the former chapter's request.
    _cover.show(image("fbImg"), util::CoverPicture::kBeautyCovers, row ? row->cover_image : std::nullopt);
}

void MeiRenChapterView::playAction(util::PageWipe::Toward toward, std::function<void()> midpoint) {
    _wipe.play(toward, std::move(midpoint));
}

void MeiRenChapterView::startChallenge() {
    const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(static_cast<int>(_chapter.id));
    if (!row) return;
    // The step goes with the entry: the bar over the dungeon shows it as the chapter's badge.
    FubenRecord record = FubenRecord::of(*row);
    record.step = _step;
    FuBenMainCtrl::instance->enterFuben(record);
}

}  // namespace game
