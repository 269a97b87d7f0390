/*
 * Shows one story chapter at a time and, below it, what a sweep would bring. Opening the page and
 * each count update go through chooseChapter, which asks the rules for a chapter and redraws both
 * parts; the arrows go through setChapter alone, because the sweep does not depend on the chapter
 * shown. The chapter page draws the four stages itself. The kind registered here ties the same
 * rules to the lobby's red dot and offer.
 */
#include "game/fuben/juqing/FuBenJuqingView.h"

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonStoryData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/base/Hud.h"
#include "game/base/LayoutOwner.h"
#include "game/base/Notices.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenKind.h"
#include "game/fuben/FuBenLobbyTexts.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/FuBenTexts.h"
#include "game/fuben/info/FuBenJuqingInfoView.h"
#include "game/fuben/jinjie/SettlementJinjieView.h"
#include "game/fuben/juqing/FuBenJuqingChapterItem.h"
#include "game/fuben/juqing/FuBenJuqingRules.h"
#include "game/fuben/juqing/FuBenJuqingTexts.h"
#include "util/layout/Placement.h"
#include "util/tools/NumberText.h"

namespace game {
namespace {

/// The stages of the first story chapter that the player may not leave.
constexpr std::array kUnleavableStages{5, 6, 7};

// The dot and the offer ask the same question, so they agree with each other. The answer depends
// on the enter counts and the role's level, hence the two redraw flags.
const FuBenKindWithLobby<FuBenJuqingView> kStory(
    {
        .key = config::kStoryDungeon,
        .title = FuBenTexts::kStoryTitle,
        .dressBar =
            [](const LayoutOwner& bar, const FubenRecord& run) {
                if (std::ranges::count(kUnleavableStages, run.id) != 0) bar.setVisible("Button_1", false);
            },
        .openPanel = [](engine::Node& holder) -> FuBenInfoPanel& { return addTemplate<FuBenJuqingInfoView>(holder); },
        .wonScreen = SettlementType::jinjie,
        .lobby = FuBenTab::kJuqing,
    },
    {
        .order = 40,
        .redDot = [] { return juqing::stageToDo().has_value(); },
        .offer = [] { return FuBenLobbyOffer::when(juqing::stageToDo().has_value()); },
        .redrawOn = {.counts = true, .level = true},
    });

/// The jump that leads to this page; the tutorial waits for it.
const OpenedView kJuqingOwnJump{.kind = 1, .id = Value(53)};

/// The id that a sweep of the story stages is asked by; the server sweeps every stage that it can.
constexpr int kStorySweepId = 6;

// Chapters are numbered from 1, so this is also the number of the last one.
int chapterCount() {
    return static_cast<int>(config::DungeonStoryData.DATA1.size());
}

}  // namespace

void FuBenJuqingView::init() {
    _uiPath = "src/data/ui/fuben/juqing/JuqingView";
    addResource("res/newui/fuben/public.csprite");
    on("toPrev", &FuBenJuqingView::toPrev);
    on("toNext", &FuBenJuqingView::toNext);
    on("harvestFb", &FuBenJuqingView::harvestFb);
}

// The page is filled before the event is fired, so a listener that asks for a challenge button
// finds the rows of the chosen chapter. A later count update passes no stage: the one the page was
// opened with no longer matters, and a chapter reached with the arrows may be left.
void FuBenJuqingView::openViewCallBack() {
    chooseChapter(_param.isNumber() ? std::optional(_param.asInt()) : std::nullopt);
    sys::fire(MainEvent::OPEN_VIEW, kJuqingOwnJump);
    listen(FBEvent::FB_COUNT_UPDATE, [this] { chooseChapter(std::nullopt); });
}

void FuBenJuqingView::closeViewCallBack() {
    _chapter = 1;
}

FuBenJuqingChapterItem& FuBenJuqingView::chapterPage() const {
    return nested<FuBenJuqingChapterItem>("chapterNode");
}

engine::Button& FuBenJuqingView::getChallengBtn(int index) const {
    return chapterPage().getChallengBtn(index);
}

void FuBenJuqingView::chooseChapter(std::optional<int> stage) {
    setChapter(juqing::chooseChapter(stage));
    showSweep();
}

// Both arrows hide at the ends of the table. For an empty table the chapter is 1 and the count 0,
// which hides both as well.
void FuBenJuqingView::setChapter(int chapter) {
    _chapter = chapter;
    setVisible("prevBtn", chapter > 1);
    setVisible("nextBtn", chapter < chapterCount());
    chapterPage().setData(chapter);
}

void FuBenJuqingView::toPrev() {
    if (_chapter <= 1) return;
    // The chapter changes at the midpoint of the wipe, when the page is hidden; until then
    // getChapter still gives the old one.
    chapterPage().playAction(util::PageWipe::Toward::Prev, guard([this] { setChapter(_chapter - 1); }));
}

void FuBenJuqingView::toNext() {
    if (_chapter >= chapterCount()) return;
    chapterPage().playAction(util::PageWipe::Toward::Next, guard([this] { setChapter(_chapter + 1); }));
}

void FuBenJuqingView::showSweep() {
    const juqing::SweepReach reach = juqing::sweepReach();
    const bool any = !reach.gains.empty();
    showRewardCells(*this, reach.gains);
    button("Button_23").setEnabled(any);
    setVisible("Image_22", any);
    if (any) {
        // The position counts from 1 and the names from 0, so position 3 picks the name at index
        // 2. The clamp keeps the index within the four names.
        const int place = std::clamp(reach.position, 1, 4) - 1;
        setText("cellText",
                config::lang.format(FuBenJuqingTexts::kSweepReach, util::Tools::ConvertNumberToText(reach.chapter),
                                    config::lang[FuBenJuqingTexts::kStageNames[place]]));
    } else {
        setText("cellText", config::lang[FuBenLobbyTexts::kNoSweepReach]);
    }
    // Comes after both branches, so that the row is laid out with the text it ends up showing.
    util::reflow(node("reachRow"));
}

void FuBenJuqingView::harvestFb() {
    // Tells the player only that no stage was ever cleared. Entries used up for today are not
    // tested here; showSweep disables the button when there are no gains.
    if (!juqing::anyCleared()) return showNotice(FuBenJuqingTexts::kNothingToSweep, NoticeChannel::SPECIAL_NOTICE);
    // One request sweeps every story stage that can be swept today.
    FuBenMainCtrl::instance->fubenHarvest(kStorySweepId);
}

}  // namespace game
