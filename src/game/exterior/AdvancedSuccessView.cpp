/*
 * Fills the step-up popup from one `AdvanceSuccessData` and then lives on its timer.
 * `openViewCallBack` draws the name, numeral, power, attribute gains, rewards and figure, starts
 * the two effects and arms the repeating tick that counts `_left` down. The figure and the effects
 * are held in members and let go in `closeViewCallBack`, whichever way the popup closes.
 */
#include "game/exterior/AdvancedSuccessView.h"

#include <cmath>

#include "data/cfg/AttrData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Text.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/effect/EffectCtl.h"
#include "game/exterior/ExteriorTexts.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

constexpr int kAttrRows = 8;
constexpr int kRewardCells = 2;
constexpr int kBannerEffect = 30030;
constexpr int kBurstEffect = 30031;
constexpr double kSecondMs = 1000;
/// The middle of the reward frame, where a lone reward stands.
constexpr engine::Vec2 kLoneReward{1101, 252};

std::string slot(std::string_view prefix, int n) {
    return fmt::format("{}{}", prefix, n);
}

}  // namespace

// A missing old power falls back to the new one, so the gain reads 0, while missing old attributes
// count as none, so each attribute shows its whole value as gained.
AdvanceSuccessData successDataOf(const ExteriorStepData& data) {
    return {.type = data.type,
            .step = data.step.value_or(0),
            .name = data.name,
            .color = data.color,
            .model_path = data.model_path,
            .curSkin = data.curSkin,
            .attr = data.attr,
            .oldAttr = data.oldAttr.value_or(GrownAttrs{}),
            .power = data.power,
            .oldPower = data.oldPower.value_or(data.power),
            .successGain = data.successGain.value_or(config::Gains{})};
}

void AdvancedSuccessView::init() {
    _uiPath = "src/data/ui/exterior/AdvancedSuccess";
    setLayer(sys::Layer::WIN);
    on("receiveButtonOnClick", &AdvancedSuccessView::close);
    ignore("blockTouch");
}

void AdvancedSuccessView::openViewCallBack() {
    const AdvanceSuccessData& d = getParam();
    engine::Text& name = text("nameText");
    name.setString(util::Tools::getVerticalName(d.name));
    name.setTextColor(util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(d.color)));
    util::Tools::showStepNumerals(node("stageNum"), d.step, util::Tools::StepGlyphRule::SPOKEN,
                                  util::Tools::StepColumnAlign::FOOT);
    // The figure starts from the old power: 1000 before and 1200 now are handed over as 1000 with
    // 200 added.
    nested<CommonPower>("power").setNum(d.oldPower, {.added = d.power - d.oldPower});
    showAttrs();
    showRewards();
    _model.show(node("showNode"), d.curSkin, d.model_path);

    _left = kSuccessSeconds;
    setText("receiveText", config::lang.format(ExteriorTexts::kClosesIn, _left));
    addTimer(kSecondMs, &AdvancedSuccessView::updateTimer, sys::kRepeat);
    // The banner's glow stands behind the middle of its lettering.
    engine::Node& banner = node("Image_2");
    const engine::Size size = banner.getContentSize();
    _bannerEffect = EffectCtl::playUiEff(kBannerEffect, banner, {size.width / 2, size.height / 2}, -1);
    _burstEffect = EffectCtl::playUiEff(kBurstEffect, node("effextNode"), {}, 1);
}

void AdvancedSuccessView::showAttrs() {
    const AdvanceSuccessData& d = getParam();
    std::vector<std::pair<const config::AttrRow*, double>> rows;
    for (const auto& [number, value] : d.attr) {
        const config::AttrRow* attr = config::AttrData.DATA1.find(number);
        // An attribute that the table does not know is dropped here, before rows are numbered, so
        // it leaves no gap in the popup.
        if (!attr) continue;
        const auto before = d.oldAttr.find(number);
        // The row carries the gain, not the total: 150 now against 100 before gives 50, and an
        // attribute that was not there before gives 150.
        rows.emplace_back(attr, value - (before == d.oldAttr.end() ? 0 : before->second));
    }
    // The sort is stable, so attributes of equal rank keep the order in which the data lists them.
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row.first->sort; });
    for (int k = 1; k <= kAttrRows; ++k) {
        // The layout has a fixed set of rows: those past the last attribute are hidden with their
        // name and arrow, and attributes past the eighth are not shown.
        const bool filled = k <= static_cast<int>(rows.size());
        for (const std::string_view part : {"value_name_", "value_arrow_", "value_"}) setVisible(slot(part, k), filled);
        if (!filled) continue;
        const auto& [attr, gain] = rows[k - 1];
        setText(slot("value_name_", k), util::Tools::getSpaceName(attr->name));
        // Fractions are rounded down, so a gain of 12.7 reads as 12.
        setText(slot("value_", k), util::Tools::getSuffix(static_cast<int64_t>(std::floor(gain)), attr->label));
    }
}

void AdvancedSuccessView::showRewards() {
    const config::Gains& gains = getParam().successGain;
    for (int k = 1; k <= kRewardCells; ++k) {
        const bool filled = k <= static_cast<int>(gains.size());
        // Rewards past the second have no cell and are not shown.
        setVisible(slot("item_", k), filled);
        if (filled) nested<GameItem>(slot("item_", k)).setData(ItemInfo(gains[k - 1].base_id, gains[k - 1].num));
    }
    if (gains.size() == 1) {
        // Its middle on the frame's, whatever corner the cell is placed by.
        engine::Node& lone = node("item_1");
        // Moves the cell by the distance between the two middles: a cell at (1000, 200) whose box
        // is centred on (1040, 240) shifts by (61, 12) to (1061, 212).
        lone.setPosition(lone.getPosition() + (kLoneReward - lone.getBoundingBox().center()));
    }
}

void AdvancedSuccessView::updateTimer() {
    // Tested before the count goes down, so 0 stays on screen for one tick: ten ticks lead from 10
    // to 0 and the eleventh closes.
    if (_left == 0) return close();
    --_left;
    setText("receiveText", config::lang.format(ExteriorTexts::kClosesIn, _left));
}

void AdvancedSuccessView::closeViewCallBack() {
    _model.clear();
    _bannerEffect.reset();
    _burstEffect.reset();
}

}  // namespace game
