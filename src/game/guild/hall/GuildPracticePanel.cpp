/*
 * Draws the practice page from a copy of the model's practice state, taken once per opening, so
 * that the parts drawn by fill() agree with one another. The step and level select the bonus
 * lines, the lit nodes and the bar's target, while the experience before and after the last
 * practice decides whether a multiple flashes. Tapping a node that is not yet reached adds
 * previews beside the bonus lines and changes nothing in the state. The start button sends a
 * request through the controller, and the page itself never alters the values.
 */
#include "game/guild/hall/GuildPracticePanel.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/table/TextFormat.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "game/bag/BagCtrl.h"
#include "game/common/CommonPower.h"
#include "game/effect/EffectCtl.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/guild/hall/GuildPracticeCtrl.h"
#include "game/guild/hall/PracticeRules.h"
#include "sys/CSpriteManager.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr std::string_view kGuildSheet = "res/newui/guild.csprite";
constexpr int kAttrLines = 3;
/// How far the gain multiple stands above the bar's lower edge.
constexpr float kGainRise = 50;
/// Between a line's value and the preview of a node's.
constexpr float kPreviewGap = 2;

/// The bonus of a level of the step; none for a level that the table lacks.
const config::Attrs* attrsOf(int step, int lev) {
    const auto* levels = config::GuildData.DATA6.find(step);
    const config::GuildPracticeLevel* level = levels ? levels->find(lev) : nullptr;
    return level ? &level->attr : nullptr;
}

}  // namespace

void GuildPracticePanel::init() {
    _uiPath = "src/data/ui/guild/PracticePanel";
    on("circleOnClick", &GuildPracticePanel::circleOnClick);
    on("startButtonOnClick", [] { GuildPracticeCtrl::instance->sendPractice(); });
}

void GuildPracticePanel::openViewCallBack() {
    const GuildPractice* practice = GuildCtrl::instance->model().getPracticeData();
    // With no practice data in the model the page draws a default state instead of stopping.
    _state = practice ? *practice : GuildPractice{};
    fill();
    // The listener is in place before checkRedPoint() runs below, so that an event raised by that
    // check already reaches the start button.
    listen(GuildEvent::GUILD_UPDATE_RED_POINT, [this](bool show, int tab, int) {
        if (tab == static_cast<int>(GuildPage::Practice)) util::Tools::addRedPoint(button("startButton"), show);
    });
    GuildCtrl::instance->checkRedPoint();
}

void GuildPracticePanel::fill() {
    engine::Text& level = text("level_text");
    level.setString(config::formatText(level.getString(), {_state.p_step, _state.p_lev}));
    showAttributes();
    showChain();
    showBar();
    showGain();
    showCost();
}

void GuildPracticePanel::showAttributes() {
    // Before the first level is reached, level 1 supplies the names and the number of lines, while
    // the values and the power are written as 0. At level 3 the row of level 3 gives both.
    const config::Attrs* attrs = attrsOf(_state.p_step, std::max<int>(_state.p_lev, 1));
    const std::vector<util::SortedAttr> sorted =
        attrs ? util::Tools::sortAttr(*attrs) : std::vector<util::SortedAttr>{};
    const bool reached = _state.p_lev > 0;
    for (int line = 1; line <= kAttrLines; ++line) {
        const bool has = line <= static_cast<int>(sorted.size());
        const std::string name = fmt::format("value_{}", line);
        setVisible(name, has);
        // Previews stay hidden on a fresh drawing until a node is tapped.
        setVisible(fmt::format("add_{}", line), false);
        if (!has) continue;
        const util::SortedAttr& attr = sorted[line - 1];
        setText(name, util::Tools::getSpaceName(attr.name));
        setText(fmt::format("value_{}_0", line), std::to_string(reached ? attr.value : 0));
    }
    nested<CommonPower>("power").setNum(reached && attrs ? util::Tools::calcPower(*attrs) : 0);
}

void GuildPracticePanel::showChain() {
    // At level 3, nodes 1 to 3 are lit and 4 to 8 take touches, since a preview is offered just
    // for nodes still ahead.
    const int lev = _state.p_lev;
    for (int n = 1; n <= kNodes; ++n) {
        engine::ImageView& circle = image(fmt::format("circle_{}", n));
        if (const auto place = config::practiceNodePosition(_state.p_step, n)) circle.setPosition(*place);
        circle.loadCSprite(kGuildSheet, n <= lev ? "circle_d.png" : "circle_n.png");
        circle.setTouchEnabled(n > lev);
    }
    // The links come in a second loop because they are measured between circles, which the first
    // loop has to have placed. Eight nodes make seven links, and link i is lit when both its ends
    // are: at level 3, links 1 and 2.
    for (int i = 1; i < kNodes; ++i) {
        engine::ImageView& line = image(fmt::format("line_{}", i));
        const engine::Vec2 from = node(fmt::format("circle_{}", i)).getPosition();
        const engine::Vec2 to = node(fmt::format("circle_{}", i + 1)).getPosition();
        line.loadCSprite(kGuildSheet, i <= lev - 1 ? "circle_line.png" : "circle_no.png");
        line.setPosition(from);
        // The length is stretched to the distance between the two nodes, while the height stays
        // that of the picture loaded above.
        line.setContentSize({from.distance(to), line.getContentSize().height});
        // Rotations turn clockwise, and the link points from node i to node i + 1.
        line.setRotation(static_cast<float>(-std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi));
        line.setVisible(true);
    }
}

void GuildPracticePanel::showBar() {
    const hall::PracticeTarget target = hall::practiceTarget(_state.p_step, _state.p_lev);
    get<engine::LoadingBar>("bar").setPercent(hall::practicePercent(_state.p_exp, target.exp));
    setText("barNumber", fmt::format("{}/{}", _state.p_exp, target.exp));
    // A target of 0, as for a node that the table lacks, also disables the button, because
    // experience of 0 or more is not below it.
    button("startButton").setEnabled(_state.p_exp < target.exp);
}

void GuildPracticePanel::showGain() {
    // A multiple from an earlier drawing may still be on show, so it goes first and two never
    // overlap. The handle gives null once the sprite has removed itself.
    if (engine::Node* shown = _gain.get()) shown->removeFromParent();
    const std::optional<int> multiple =
        hall::gainMultiple(_state.p_exp, _state.old_p_exp ? std::optional<int64_t>(*_state.old_p_exp) : std::nullopt,
                           config::GuildData.DATA5.add.value);
    if (!multiple) return;
    // Only the multiples that the sheet draws are shown.
    const std::string frame = fmt::format("{}.png", *multiple);
    if (!sys::CSpriteManager::instance->getSpriteFrame(kGuildSheet, frame)) return;

    const engine::Node& bar = node("bar");
    const engine::Rect box = bar.getBoundingBox();
    // The sprite is added to the bar's parent, not to the bar, so the bounding box, which is in
    // the parent's coordinates, can place it directly. The higher z-order keeps it in front of the
    // bar.
    auto& gain = bar.getParent()->add<engine::Sprite>(kGuildSheet, frame);
    gain.setPosition({box.center().x, box.minY() + kGainRise});
    gain.setLocalZOrder(bar.getLocalZOrder() + 1);
    EffectCtl::playUiEff(kGainEffect, gain, {gain.getContentSize().width / 2, gain.getContentSize().height / 2});
    using namespace engine::action;
    gain.runAction(sequence(delay(kGainSeconds), removeSelf()));
    _gain = gain;
}

void GuildPracticePanel::showCost() {
    // The rich text is a separate node made from the holder's text, so the previous one is removed
    // before another is built.
    if (util::RichTextEx* line = _costLine.get()) line->removeFromParent();
    const int item = config::GuildData.DATA5.item.value;
    const int64_t owned = BagCtrl::instance->getItemNum(item, 1);
    const config::ItemRow* row = config::ItemData.DATA1.find(item);
    // Each of the two holders carries its own wording: info_1 when at least one item is owned,
    // info_0 when there is none.
    engine::Text& holder = text(owned > 0 ? "info_1" : "info_0");
    const std::string line = config::formatText(holder.getString(), {row ? row->name : std::string(), owned, 1});
    _costLine = util::Tools::ConvertTextToRichText(holder, line, true).richText;
}

void GuildPracticePanel::circleOnClick(engine::Widget& circle) {
    const std::string& name = circle.getName();
    // The node's number is the last character of its name, so "circle_5" gives 5. This works while
    // the numbers have one digit, as they do up to kNodes.
    const int target = name.empty() ? 0 : name.back() - '0';
    const config::Attrs* current = attrsOf(_state.p_step, std::max<int>(_state.p_lev, 1));
    const config::Attrs* preview = attrsOf(_state.p_step, target);
    if (!current || !preview) return;
    // The lines come from the same level and the same sorting as in showAttributes(), so preview n
    // stands beside the attribute that line n shows.
    const std::vector<util::SortedAttr> lines = util::Tools::sortAttr(*current);
    for (int line = 1; line <= kAttrLines && line <= static_cast<int>(lines.size()); ++line) {
        const auto value = preview->find(lines[line - 1].key);
        engine::Text& add = text(fmt::format("add_{}", line));
        const engine::Node& shown = node(fmt::format("value_{}_0", line));
        // The figure is the tapped node's own table value, not its difference from the value
        // shown, and 0 when that node lacks the attribute.
        add.setString(fmt::format("+{}", value == preview->end() ? 0 : value->second));
        add.setPosition({shown.getPosition().x + shown.getContentSize().width + kPreviewGap, shown.getPosition().y});
        add.setVisible(true);
    }
}

}  // namespace game
