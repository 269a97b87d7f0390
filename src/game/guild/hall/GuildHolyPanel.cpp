#include "game/guild/hall/GuildHolyPanel.h"

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "data/cfg/Lang.h"
#include "data/table/TextFormat.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/CommonPower.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/guild/hall/GuildHallTexts.h"
#include "game/guild/hall/GuildHolyCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

/// Kind n shows the holy figure n + 2.
constexpr int kFigureOffset = 2;
constexpr float kGainGap = 3;
constexpr engine::Vec2 kMaxOffset{4, 1};
/// Between the texts of the attribute's line.
constexpr float kLineGap = 8;
constexpr double kFadeInSeconds = 0.5, kGainHoldSeconds = 1.5, kFadeOutSeconds = 0.5;

int64_t contribution() {
    return MainRoleVo::instance->get(assets_guild);
}

int64_t tryCost() {
    return config::GuildData.DATA5.holy_one.value;
}

/// Puts the left-anchored `next` on `previous`'s line, `gap` after its end.
void placeAfter(const engine::Node& previous, engine::Node& next, float gap) {
    next.setPosition({previous.getPosition().x + previous.getContentSize().width + gap, previous.getPosition().y});
}

bool isKind(int kind) {
    return kind >= 1 && kind <= GuildHolyPanel::kKinds;
}

}  // namespace

void GuildHolyPanel::init() {
    _uiPath = "src/data/ui/guild/HolyPanel";
    on("tabOnClick", &GuildHolyPanel::tabOnClick);
    on("practiceButtonOnClick", [this] { GuildHolyCtrl::instance->sendHoly(_kind, 1); });
}

void GuildHolyPanel::openViewCallBack() {
    _entries.clear();
    const GuildHoly* holy = GuildCtrl::instance->model().getHolyData();
    _lev = holy ? holy->lev : 0;
    for (const proto::HolyEntry& entry : holy ? holy->list : std::vector<proto::HolyEntry>{}) {
        if (isKind(entry.type) && !_entries.contains(entry.type))
            _entries[entry.type] = {entry.key, entry.value, entry.max};
    }
    listen(GuildEvent::GUILD_HOLY, &GuildHolyPanel::onResult);
    listen(GuildEvent::GUILD_UPDATE_RED_POINT, &GuildHolyPanel::onRedPoint);
    showKind(1);
}

const config::GuildHolyRow* GuildHolyPanel::rowOf(int kind) const {
    const auto* level = config::GuildData.DATA7.find(_lev);
    return level ? level->find(kind) : nullptr;
}

void GuildHolyPanel::tabOnClick(engine::Widget& tab) {
    const std::string& name = tab.getName();
    const int kind = name.empty() ? 0 : name.back() - '0';
    if (isKind(kind)) showKind(kind);
}

void GuildHolyPanel::showKind(int kind) {
    _kind = kind;
    const config::GuildHolyRow* row = rowOf(kind);
    setText("nameText", util::Tools::getVerticalName(row ? row->name : std::string()));
    _figure.show(node("Node"), kind + kFigureOffset, "holy");
    showCost(true);
    showAttribute();
    GuildCtrl::instance->checkRedPoint();
}

void GuildHolyPanel::showAttribute() {
    for (std::string_view name : {"Text_1", "Text_1_1", "Text_2", "Text_3_1", "Text_3_2", "Text_4"}) {
        node(name).stopAllActions();
        setVisible(name, false);
    }
    auto& power = nested<CommonPower>("power");
    power.setVisible(false);
    const auto entry = _entries.find(_kind);
    if (entry == _entries.end()) return;

    const config::AttrRow* attr = config::AttrData.DATA1.find(entry->second.key);
    setText("Text_1", fmt::format("Lv.{}", _lev));
    setText("Text_1_1", fmt::format("{}：", attr ? attr->name : std::string()));
    setText("Text_2", std::to_string(entry->second.value));
    setText("Text_4", config::lang.format(GuildHallTexts::kHolyMax, entry->second.max));
    for (std::string_view name : {"Text_1", "Text_1_1", "Text_2", "Text_4"}) setVisible(name, true);
    placeAfter(node("Text_1"), node("Text_1_1"), kLineGap);
    placeAfter(node("Text_1_1"), node("Text_2"), kLineGap);
    placeAfter(node("Text_2"), node("Text_4"), kLineGap);
    power.setNum(attr ? util::Tools::getPower(entry->second.key, entry->second.value) : 0);
    power.setVisible(true);
}

void GuildHolyPanel::showCost(bool withMax) {
    const bool covered = contribution() >= tryCost();
    engine::Text& cost = text("consume_text_1");
    cost.setString(fmt::format("{}/{}", contribution(), tryCost()));
    cost.setTextColor(util::ColorTools::coveredColor(covered));
    bool enabled = covered;
    if (withMax) {
        const auto entry = _entries.find(_kind);
        if (entry != _entries.end()) enabled = enabled && entry->second.value < entry->second.max;
    }
    button("Button_1").setEnabled(enabled);
}

void GuildHolyPanel::onResult(const proto::U15427& result) {
    if (!isKind(result.type) || result.value < 0) return;
    auto entry = _entries.find(result.type);
    if (entry == _entries.end()) {
        const config::GuildHolyRow* row = rowOf(result.type);
        const auto* number = row ? config::AttrData.mapping.find(row->label) : nullptr;
        entry = _entries.emplace(result.type, Entry{number ? number->number : 0, 0, row ? row->max : 0}).first;
    }
    entry->second.value += result.value;
    if (result.type != _kind) return;
    showAttribute();
    showGain(result.value);
    // Right after a try only the contribution is weighed again, as before its answer.
    showCost(false);
}

void GuildHolyPanel::showGain(int64_t gain) {
    engine::Text& value = text("Text_2");
    engine::Text& added = text("Text_3_1");
    engine::Node& most = node("Text_4");
    added.setString(fmt::format("+{}", gain));
    placeAfter(value, added, kGainGap);
    placeAfter(added, most, kMaxOffset.x);
    most.setPositionY(value.getPosition().y + kMaxOffset.y);
    added.stopAllActions();
    added.setOpacity(0);
    added.setVisible(true);
    using namespace engine::action;
    added.runAction(sequence(fadeIn(kFadeInSeconds), delay(kGainHoldSeconds), fadeOut(kFadeOutSeconds)));
}

void GuildHolyPanel::onRedPoint(bool show, int tab, int sub) {
    if (tab != static_cast<int>(GuildPage::Holy) || !isKind(sub)) return;
    util::Tools::addRedPoint(button(fmt::format("tab_{}", sub)), show);
    if (sub == _kind) util::Tools::addRedPoint(button("Button_1"), show);
}

}  // namespace game
