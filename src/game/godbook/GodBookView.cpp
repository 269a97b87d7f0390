/*
 * Draws the god-book window of one line and turns a tap on its button into a request for the next
 * level. Opening reads the line's name and step once, subscribes to the level report and the bag,
 * and then draws everything through refresh(). A bag change redraws only the cost and the button,
 * while the report after a raise redraws the whole window and starts a short celebration that a
 * timer ends. The level is not kept here: each drawing method asks GodBookCtrl again, so a redraw
 * has to come after the controller has taken in the report.
 */
#include "game/godbook/GodBookView.h"

#include "data/cfg/GGrownData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/bag/BagChange.h"
#include "game/base/Dialogs.h"
#include "game/base/Notices.h"
#include "game/common/LineSteps.h"
#include "game/common/SmallGameItem.h"
#include "game/effect/EffectCtl.h"
#include "game/godbook/GodBookCtrl.h"
#include "game/godbook/GodBookEvent.h"
#include "game/godbook/GodBookTexts.h"
#include "util/ColorTools.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/godbook.csprite";
/// The god-books' looks stand apart from the lines' own.
constexpr std::string_view kFigureFolder = "holy";
constexpr int kBannerEffect = 30030;
constexpr int kBurstEffect = 30031;
constexpr engine::Vec2 kBannerAt{-230, -70};

/// A level's share of the line's step attributes in percent: 550 per mille is 55, 125 is 12.5.
double percentOf(const config::GodBookLevel* row) {
    // The double divisor keeps the half percent: 125 gives 12.5, where an integer division would
    // give 12. A missing row counts as 0.
    return row ? row->attr / 10.0 : 0;
}

}  // namespace

void GodBookView::init() {
    _uiPath = "src/data/ui/godbook/GodBookUI";
    _uiOrder = kAboveWindows;
    on("onClickBtn", &GodBookView::onClickBtn);
    on("onClickClose", [] { GodBookCtrl::instance->closeView(); });
    // The backdrop only keeps touches from the screen behind.
    ignore("blockTouch");
}

void GodBookView::openViewCallBack() {
    const config::GrownLineRow* line = config::GGrownData.DATA1.find(_param);
    _name = line ? line->name : std::string();
    // A line without a step counts as step 0, so the condition still has a number to compare.
    _step = LineSteps::stepOf(_param).value_or(0);
    image("name").loadCSprite(kSheet, fmt::format("name{}.png", _param));
    listen(GodBookEvent::RES_LEV, &GodBookView::resLev);
    // The button goes with the cost because can() also asks whether the bag holds it; the level
    // and its texts do not depend on the bag.
    const auto costAgain = [this] {
        drawCost();
        drawButton();
    };
    listenToBag(scope(), costAgain);
    refresh();
}

void GodBookView::closeViewCallBack() {
    // The window can close in the middle of a celebration, so its timer and effects must end here
    // too.
    endLevelUp();
    _model.clear();
}

void GodBookView::refresh() {
    const bool top = GodBookCtrl::instance->isMax(_param);
    setVisible("max", top);
    setVisible("noMaxSpr", !top);
    const config::GodBookLevel* current = GodBookCtrl::instance->getCurData(_param);
    // There is no row before activation or for a level that the table lacks, and the figure of an
    // earlier draw must not stay then.
    if (current) {
        _model.show(node("modelSpr"), current->skin, kFigureFolder);
    } else {
        _model.clear();
    }
    drawLevel();
    drawEffect();
    drawCondition();
    drawCost();
    drawButton();
}

void GodBookView::drawLevel() {
    const bool active = GodBookCtrl::instance->isAct(_param);
    setVisible("no", !active);
    setVisible("step", active);
    setVisible("stepNum", active);
    get<engine::TextAtlas>("stepNum").setString(std::to_string(GodBookCtrl::instance->getCurLev(_param)));
}

void GodBookView::drawEffect() {
    const GodBookCtrl& book = *GodBookCtrl::instance;
    const config::GodBookLevel* next = book.getNextData(_param);
    // Before activation the main text previews the first level: with a first row of 125 it names
    // 12.5%, and the second text says that the book is not active.
    if (book.getCurLev(_param) == 0) {
        setText("curTxt", config::lang.format(GodBookTexts::kEffect, _name, percentOf(next)));
        setText("nextTxt", config::lang[GodBookTexts::kNotActive]);
        return;
    }
    // From level 1 on the main text is the share in force. With rows of 125 and 550, level 1 reads
    // 12.5% here and 55% for the next level.
    setText("curTxt", config::lang.format(GodBookTexts::kEffect, _name, percentOf(book.getCurData(_param))));
    setText("nextTxt", next ? config::lang.format(GodBookTexts::kNextEffect, percentOf(next))
                            : config::lang[GodBookTexts::kTopLevel]);
}

void GodBookView::drawCondition() {
    // The limit is 0 at the top or when the next level asks for no step, and then even step 0
    // counts as covered.
    const int limit = GodBookCtrl::instance->getStepLimit(_param);
    setText("condition", config::lang.format(GodBookTexts::kCondition, _name, limit));
    engine::Text& progress = text("process");
    progress.setString(fmt::format("（{}/{}）", _step, limit));
    progress.setTextColor(util::ColorTools::coveredColor(_step >= limit));
}

void GodBookView::drawCost() {
    const config::GodBookLevel* next = GodBookCtrl::instance->getNextData(_param);
    if (!next || next->loss.empty()) {
        _cost.clear();  // nothing to pay at the top, so no bag change may redraw a count
        return;
    }
    // Only the first item of the cost is drawn; the test above guarantees that there is one.
    const config::ItemAmount& cost = next->loss.front();
    nested<SmallGameItem>("item").setData(ItemInfo(cost.base_id, cost.num));
    engine::Text& name = text("itemName");
    if (const config::ItemRow* row = config::ItemData.DATA1.find(cost.base_id)) {
        name.setString(row->name);
        name.setTextColor(util::ColorTools::getC4bColor(util::ColorTools::GetColorByQuantity(row->color)));
    }
    _cost.show(cost, [this](int64_t held, int64_t needed, bool covered) {
        engine::Text& count = text("itemNum");
        count.setString(fmt::format("（{}/{}）", held, needed));
        count.setTextColor(util::ColorTools::coveredColor(covered));
    });
}

void GodBookView::drawButton() {
    const GodBookCtrl& book = *GodBookCtrl::instance;
    engine::Button& raise = button("btn");
    raise.setTitleText(config::lang[book.isAct(_param) ? GodBookTexts::kLevelUp : GodBookTexts::kActivate]);
    raise.setEnabled(book.can(_param));
}

void GodBookView::resLev() {
    refresh();
    // A second raise can report within the 1000 ms of the first. Without this the older timer
    // would cut the new celebration short. It must precede the next line, since it hides stepSpr.
    endLevelUp();
    setVisible("stepSpr", true);
    _banner = EffectCtl::playNormalEff(kBannerEffect, {.position = kBannerAt, .parent = &node("effSpr"), .isUI = true});
    _burst = EffectCtl::playNormalEff(kBurstEffect, {.parent = &node("effSpr2"), .isUI = true});
    _levelUpTimer = addTimer(kGodBookLevelUpMs, [this] {
        // The timer has already fired, so its id is forgotten before endLevelUp() could try to
        // remove it.
        _levelUpTimer = 0;
        endLevelUp();
    });
}

// Works with or without a celebration running: an id of 0 means no timer. The node is touched only
// while the window is open, because closing comes through here as well.
void GodBookView::endLevelUp() {
    if (_levelUpTimer != 0) removeTimer(std::exchange(_levelUpTimer, 0));
    _banner.reset();
    _burst.reset();
    if (isOpen()) setVisible("stepSpr", false);
}

void GodBookView::onClickBtn() {
    // Asked again at the tap, because the button's state dates from the last draw and the window
    // does not follow the line's step.
    if (!GodBookCtrl::instance->can(_param)) return showNotice(GodBookTexts::kShort);
    GodBookCtrl::instance->reqLev(_param);
}

}  // namespace game
