/*
 * Draws one chapter of the story dungeons with its stages and starts the stage whose button is
 * tapped. setData copies the chapter's dungeon ids into _stages, and both the drawing in setStage
 * and the start in startFB read them from there. How a stage looks follows from
 * juqing::stageState, which judges it against the player's frontier. Stage numbers count from 1
 * while _stages counts from 0.
 */
#include "game/fuben/juqing/FuBenJuqingChapterItem.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonStoryData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

const TemplateRegistration<FuBenJuqingChapterItem> kJuqingChapterTemplate("game/fuben/juqing/FuBenJuqingChapterItem");

/// Where a row's shown reward cells are centred.
constexpr CellBand kJuqingChapterRewardBand{.x = 569, .width = 200, .gap = 14, .scale = 0.7f};

// Builds the layout's names for a stage's nodes: "btn" with 3 gives "btn_3".
std::string rowNode(std::string_view name, int index) {
    return fmt::format("{}_{}", name, index);
}

}  // namespace

void FuBenJuqingChapterItem::init() {
    _uiPath = "src/data/ui/fuben/juqing/JuqingChapterView";
    on("challengeA", [this] { startFB(1); });
    on("challengeB", [this] { startFB(2); });
    on("challengeC", [this] { startFB(3); });
    on("challengeD", [this] { startFB(4); });
}

void FuBenJuqingChapterItem::openViewCallBack() {
    // The mask is taken out of its parent before the wipe receives it.
    _wipe.attach(node("layoutNode"), node("mask").detach(), node("Image_7"), {&node("scroll1"), &node("scroll2")});
}

void FuBenJuqingChapterItem::closeViewCallBack() {
    _cover.clear();
    // Chapter 0 means that none is shown, and startFB refuses to start anything while it stands.
    _chapter = 0;
}

void FuBenJuqingChapterItem::setData(int chapter) {
    const auto& chapters = config::DungeonStoryData.DATA1;
    // Chapters count from 1. A number outside the table returns before any change, so the chapter
    // shown before stays whole.
    if (chapter < 1 || chapter > static_cast<int>(chapters.size())) return;
    const config::DungeonStoryTables::Chapter& row = chapters[chapter - 1];
    _chapter = chapter;
    // Emptied first, so a chapter with fewer dungeons does not keep ids from the one before it.
    _stages = {};
    // Stops at the shorter of the two, so ids beyond the card's places are left out.
    for (size_t i = 0; i < _stages.size() && i < row.dungeon_id.size(); ++i) _stages[i] = row.dungeon_id[i];

    _cover.show(image("fbImg"), util::CoverPicture::kBeautyCovers, row.img_id);
    setText("fbName", row.name);
    util::Tools::setStepBadge(node("gradeImg"), util::Tools::convertStep(row.lev));
    setText("fbDesc", row.desc);
    // Read once and passed on, so all stages are judged against the same progress.
    const juqing::Frontier frontier = juqing::getPassId();
    for (int index = 1; index <= kStages; ++index) setStage(index, frontier);
}

void FuBenJuqingChapterItem::setStage(int index, juqing::Frontier frontier) {
    const juqing::StageState state = juqing::stageState(_chapter, index, frontier);
    const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(_stages[index - 1]);
    setText(rowNode("title", index),
            config::lang[state.passRewards ? FuBenLobbyTexts::kPassRewards : FuBenLobbyTexts::kFirstRewards]);
    // Static because gains is a reference to it for a stage without a dungeon row; such a stage is
    // drawn with no rewards.
    static const config::Gains kNone;
    const config::Gains& gains = !row ? kNone : state.passRewards ? row->pass : row->first;
    // Each stage has its own set of cells: stage 2 uses the prefix "item_2_".
    showRewardCells(*this, gains, {.prefix = rowNode("item", index) + "_", .band = kJuqingChapterRewardBand});

    engine::Button& challenge = getChallengBtn(index);
    const bool challengeShown = state.button == juqing::StageButton::Challenge;
    challenge.setVisible(challengeShown);
    // The dot follows the button both ways, so a stage that can no longer be challenged loses it.
    util::Tools::addRedPoint(challenge, challengeShown);
    // The mark of today's entry stands where the lock would, so a stage entered today shows the mark alone.
    setVisible(rowNode("pass", index), state.enteredToday);
    setVisible(rowNode("lock", index), state.button == juqing::StageButton::Lock && !state.enteredToday);
}

engine::Button& FuBenJuqingChapterItem::getChallengBtn(int index) const {
    return button(rowNode("btn", index));
}

void FuBenJuqingChapterItem::playAction(util::PageWipe::Toward toward, std::function<void()> midpoint) {
    // The midpoint callback is handed on to the wipe, letting the caller act partway through the
    // animation.
    _wipe.play(toward, std::move(midpoint));
}

void FuBenJuqingChapterItem::startFB(int index) {
    // The check on _chapter comes first because after closing _stages still holds the last
    // chapter's ids.
    if (_chapter == 0 || index < 1 || index > kStages) return;
    // A place without a dungeon row starts nothing.
    if (const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(_stages[index - 1]))
        FuBenMainCtrl::instance->enterFuben(*row);
}

}  // namespace game
