/*
 * Draws the window from the boards that FlowerRankCtrl already holds, then asks the server for a
 * fresh page and redraws on UPDATE_VIEW. The field _sex picks the board, and updatePanel passes
 * that board through the rules into the top card, the rows and the prize figure. A tab click only
 * sends a request and changes _sex, so the drawing waits for the event. The figure is swapped by
 * updateModel and removeModel, which share _modelId and the panel's saved position.
 */
#include "game/flowerRank/FlowerRankView.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/LevStepData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/effect/EffectCtl.h"
#include "game/flowerRank/FlowerRankCard.h"
#include "game/flowerRank/FlowerRankEvent.h"
#include "game/flowerRank/FlowerRankOperateView.h"
#include "game/flowerRank/FlowerRankTexts.h"
#include "game/rank/RankCtrl.h"
#include "util/tools/TimeText.h"
#include "util/tools/ToolTexts.h"

namespace game {
namespace {

namespace Rules = FlowerRankRules;

constexpr int kFirstPage = 1;
constexpr int kFirstPlace = 1;
constexpr float kPercent = 100;
constexpr std::string_view kEnded = "活动已结束";

enum FigureKind { kSkeleton = 1, kUiModel = 2, kEffect = 3, kRoleModel = 4 };

FlowerRankCtrl& ctrl() {
    return *FlowerRankCtrl::instance;
}

/// A scale of 0 counts as whole, but for a role model, which takes its scale as it stands.
float scaleOf(const FlowerFigure& figure) {
    if (figure.scale == 0 && figure.kind != kRoleModel) return 1;
    // The scale is a percentage: 150 draws at 1.5 times the size.
    return static_cast<float>(figure.scale) / kPercent;
}

}  // namespace

void FlowerRankView::init() {
    _uiPath = "src/data/ui/flowerRank/FlowerRankUI";
    on("onClickManRank", &FlowerRankView::onClickManRank);
    on("onClickWomanRank", &FlowerRankView::onClickWomanRank);
    on("onClickAward", &FlowerRankView::onClickAward);
    on("onClose", [this] { close(); });
}

void FlowerRankView::openViewCallBack() {
    _sex = Rules::kWomenIndex;
    setVisible("Node_1", false);
    nested<FlowerRankOperateView>("operatePanel").hide();
    // Must be read before updatePanel, since a figure may move this panel and removeModel puts it
    // back to the position saved here.
    _modelPanelPos = node("Panel_model").getPosition();
    // The list has to exist before updatePanel runs, because that call fills it.
    _rows = util::Tools::listViewOptimize<RankItemPanel>(get<engine::ListView>("ListView_1"), kRowLimit);
    _rows->setEmptyHint(node("Image_5")).hideWhileEmpty(node("ListView_1"));

    updatePanel();
    updateNum();
    setActTime();
    listen(FlowerRank::UPDATE_VIEW, &FlowerRankView::updatePanel);
    listen(FlowerRank::UPDATE_FLOWEWR_NUM, &FlowerRankView::updateNum);
    RankCtrl::send16700(Rules::boardOf(Rules::kWomenIndex), kFirstPage);
}

// Removing the figure also zeroes _modelId, so the next opening builds it again instead of taking
// it for already shown.
void FlowerRankView::closeViewCallBack() {
    removeModel();
    _sex = Rules::kWomenIndex;
}

void FlowerRankView::updatePanel() {
    const int board = Rules::boardOf(_sex);
    const FlowerBoard& places = _sex == Rules::kMenIndex ? ctrl().getManRankData() : ctrl().getWomanRankData();

    const auto first = places.find(kFirstPlace);
    setVisible("Top_node", first != places.end());
    // Rank 1 goes to the top card alone; the rows below start from rank 2. Without a first place
    // the card is hidden and not filled.
    if (first != places.end()) nested<TopRankView>("Top_node").setData(first->second, _sex);
    _rows->initItems(Rules::rowsOf(places, _sex));

    image("Image_66").loadCSprite(Rules::kSheet, fmt::format("award_title_{}.png", _sex));
    updateModel(ctrl().getModelData(board));
}

void FlowerRankView::updateNum() {
    setText("Text_Num", std::to_string(ctrl().getMyFlowerNum()));
}

void FlowerRankView::setActTime() {
    if (!ctrl().isOpen()) return showEnded();
    // The countdown runs to the board's close, which comes before the end time by the days the
    // result stays on show. With 2 such days it stops 2 * kSecondsPerDay before getEndTime().
    const int64_t closeTime = ctrl().getEndTime() - int64_t{ctrl().getShowEndDay()} * FlowerRankCtrl::kSecondsPerDay;
    _countdown.toServerTime(closeTime, util::Countdown::timeLeftInto(text("Text_25"), util::ToolTexts::kEventTimeLeft),
                            [this] {
                                sys::fire(FlowerRank::DISABLED_BTN);
                                showEnded();
                            });
}

void FlowerRankView::showEnded() {
    setText("Text_25", kEnded);
}

void FlowerRankView::updateModel(const FlowerFigure* figure) {
    // A null figure or the id already shown leaves the panel as it is, so repeated UPDATE_VIEW
    // events do not rebuild the same model.
    if (!figure || figure->modelId == _modelId) return;
    removeModel();
    // Set after removeModel, which zeroes it, and before the switch, so an id without a row or
    // with an unknown kind is not tried again on each update.
    _modelId = figure->modelId;

    engine::Node& panel = node("Panel_model");
    const engine::Vec2 at{static_cast<float>(figure->pos_x), static_cast<float>(figure->pos_y)};
    switch (figure->kind) {
        case kSkeleton: {
            const config::BeautyRow* beauty = config::LevStepData.DATA7.find(figure->modelId);
            if (!beauty) return;
            const std::string path = fmt::format("res/spine/{0}/{0}", beauty->model_id);
            auto& skeleton = panel.add<engine::SkeletonAnimation>(path + ".json", path + ".atlas");
            skeleton.setAnimation("animation");
            skeleton.setPosition(at);
            skeleton.setScale(scaleOf(*figure));
            _skeleton = skeleton;
            return;
        }
        case kUiModel:
        case kRoleModel:
            // For these two kinds the panel itself is moved and scaled, whereas a skeleton or an
            // effect is placed inside it.
            _figure = engine::make<ShowTemplate>(panel);
            _figure->setData({figure->modelId});
            panel.setPosition(at);
            panel.setScale(scaleOf(*figure));
            return;
        case kEffect: _effect = EffectCtl::playUiEff(figure->modelId, panel, at); return;
        default: return;
    }
}

// Works with any kind of figure or none: the owned template is released, and a skeleton or effect
// is detached through its handle. Also runs before each new figure, so that two never overlap.
void FlowerRankView::removeModel() {
    _modelId = 0;
    _figure.reset();
    if (_skeleton) _skeleton->removeFromParent();
    if (_effect) _effect->removeFromParent();
    // A model of the window's kind moved the panel; the others stand inside it where the layout has it.
    if (engine::Node* panel = getNodeByName("Panel_model")) {
        panel->setPosition(_modelPanelPos);
        panel->setScale(1);
    }
}

void FlowerRankView::onClickManRank() {
    RankCtrl::send16700(Rules::boardOf(Rules::kMenIndex), kFirstPage);
    // Takes effect at once, ahead of the redraw: getSex and the award button already follow the
    // men's board while the old places may still be on screen.
    _sex = Rules::kMenIndex;
}

void FlowerRankView::onClickWomanRank() {
    RankCtrl::send16700(Rules::boardOf(Rules::kWomenIndex), kFirstPage);
    _sex = Rules::kWomenIndex;
}

// Shows the tiers of the board chosen last; while there are none, the click does nothing.
void FlowerRankView::onClickAward() {
    const std::vector<FlowerTier>& tiers = ctrl().getAwardData(Rules::boardOf(_sex));
    if (!tiers.empty()) ctrl().openDescView(tiers);
}

}  // namespace game
