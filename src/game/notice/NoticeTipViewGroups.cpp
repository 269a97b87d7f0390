/*
 * Fills the panel's layout for one prompt: fillGroup picks a filler by the prompt's type, and the
 * filler writes the command's data and the matching configuration rows into named nodes. The
 * returned Group tells the caller which part of the layout was used. The nodes are reused from
 * prompt to prompt, so fillers reset texts, ticks and visibility instead of counting on a fresh
 * layout. A missing configuration row leaves a name empty and does not stop the fill. For item
 * prompts, copyToUse settles which bag record stands behind the offer, and the batch limit follows
 * from it.
 */
#include <fmt/printf.h>

#include "data/cfg/FabaoData.h"
#include "data/cfg/GGrownData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/LevBossData.h"
#include "data/cfg/MonData.h"
#include "data/cfg/TitleData.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/LookHooks.h"
#include "game/common/CommonPower.h"
#include "game/common/GameItem.h"
#include "game/common/NumPanel.h"
#include "game/notice/NoticeTexts.h"
#include "game/notice/NoticeTipView.h"
#include "util/ColorTools.h"
#include "util/tools/Attributes.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

using util::ColorTools::GetColorByQuantity;

/// The power of the totem or title that the item stands for.
std::optional<int64_t> findPower(const config::ItemRow& row) {
    // A totem whose level list is missing or empty falls through to the title check below.
    // Otherwise its power is that of the first level's attributes.
    if (const auto totem = row.effect.find("fabao"); totem != row.effect.end()) {
        const auto* levels = config::FabaoData.DATA1.find(totem->second);
        if (levels && !levels->empty()) return util::Tools::calcPower(levels->front().attr);
    }
    const auto title = row.effect.find("title");
    // An item with neither effect gives nullopt, not 0, so that fillItem hides the power instead
    // of showing a zero.
    if (title == row.effect.end() || !config::TitleData.DATA1.contains(title->second)) return std::nullopt;
    return util::Tools::calcPower(Looks::attrs(title->second));
}

/// What one use can take: the copy's count, not the count of every copy bound alike, which may lie in several.
int64_t countUsable(const ItemInfo& item) {
    const ItemRecord* copy = NoticeTipView::copyToUse(item);
    // If the prompt says 50 and the copy holds 20, the result is 20. With no copy, or one whose
    // count is 0, the prompt's own 50 is used.
    return copy && copy->quantity > 0 ? copy->quantity : item.quantity;
}

}  // namespace

const ItemRecord* NoticeTipView::copyToUse(const ItemInfo& item) {
    const BagModel& bag = BagCtrl::instance->model();
    // An id of 0 means that no particular copy was named, so the search goes by base id and
    // binding instead. The result may be null.
    return item.id != 0 ? bag.getItemById(item.id) : bag.getItemBoundAs(item.base_id, item.bind);
}

bool NoticeTipView::offersSpentItem(const NoticeTipCommand& command) {
    // Only a prompt that names its copy can tell: a grown stack's names none.
    const auto* item = std::get_if<ItemInfo>(&command.info);
    // The order of these tests matters: item is null when info holds another alternative, so it is
    // checked before its id is read. A prompt that passes here can still count as spent through
    // offersExpiredItem.
    const bool isGone =
        command.type == PromptType::ITEM && item && item->id != 0 && !BagCtrl::instance->model().getItemById(item->id);
    return isGone || command.offersExpiredItem();
}

NoticeTipView::Group NoticeTipView::fillGroup(const NoticeTipCommand& command) {
    using enum PromptType;
    // The type decides which alternative info must hold: std::get throws std::bad_variant_access
    // on a mismatch, so whoever builds a command has to keep the two in step. ShouLing has nothing
    // to fill.
    switch (command.type) {
        case EquipQuality:
        case EquipUpgrade: return fillForge(command);
        case RankBoss: return fillBoss(std::get<PromptBoss>(command.info));
        case ITEM: return fillItem(std::get<ItemInfo>(command.info));
        case FuBen: return fillDungeons(std::get<PromptLinks>(command.info));
        case ShouLing: return Group::SharedBoss;
        case FUWEN: return fillRune(std::get<PromptRune>(command.info));
        default: return fillHint(command);
    }
}

NoticeTipView::Group NoticeTipView::fillForge(const NoticeTipCommand& command) {
    const auto& piece = std::get<ItemInfo>(command.info);
    nested<GameItem>("Item1").setData(piece);
    nested<CommonPower>("power").setNum(command.power, {.gap = 0, .arrowOnly = true});

    const config::ItemRow* row = piece.findRow();
    const int textId =
        command.type == PromptType::EquipQuality ? NoticeTexts::kEquipQuality : NoticeTexts::kEquipUpgrade;
    // Built from the label once, then reset for each later piece. An unknown item resets it to an
    // empty text, so that the name of the last piece does not stay.
    if (!_propRichText) _propRichText = util::Tools::ConvertTextToRichText(text("t_1"), "", true).richText;
    _propRichText->reset(row ? config::lang.format(textId, GetColorByQuantity(row->color), row->name) : "");
    return Group::Forge;
}

NoticeTipView::Group NoticeTipView::fillBoss(PromptBoss boss) {
    // The boss row leads to the monster row through mon_id, and either may be missing. With a boss
    // but no monster, the name and step show without the portrait.
    const auto* row = config::LevBossData.DATA1.find(boss.id);
    const auto* monster = row ? config::MonData.monster.find(row->mon_id) : nullptr;
    // The box outlives the prompt, so a tick left from the last boss would otherwise carry over to
    // this one.
    get<engine::CheckBox>("bossSelectBox").setSelected(false);
    setText("bossName", row ? row->boss_name : "");
    setVisible("bossStepImg", row != nullptr);
    setVisible("roleHeadImg", monster != nullptr);
    if (row) util::Tools::setStepBadge(image("bossStepImg"), row->step);
    if (monster) image("roleHeadImg").loadCSprite("res/newui/npcHead.csprite", fmt::format("{}.png", monster->cid));
    return Group::Boss;
}

NoticeTipView::Group NoticeTipView::fillHint(const NoticeTipCommand& command) {
    const bool canAdvance = command.type == PromptType::ExteriorGrown;
    const bool hasElixirs = command.type == PromptType::ExteriorDan;
    const bool lapses = command.type == PromptType::ExteriorGrownTmp;
    // fillGroup sends its unlisted types here, and they count as the dungeon hint. So exactly one
    // of the four flags is true. For ExteriorDan, for example, type_3_icon_1 and type_3_Text_2
    // show, while the tick box and the other two icons are hidden.
    const bool isDungeon = !canAdvance && !hasElixirs && !lapses;
    const auto* line = config::GGrownData.DATA1.find(command.value);
    const std::string name = line ? line->name : "";

    setVisible("Image_2", !hasElixirs);
    setVisible("type_3_icon", canAdvance || lapses);
    setVisible("type_3_icon_1", hasElixirs);
    setVisible("type_3_icon_2", isDungeon);
    for (const char* part : {"type_3_Text_1", "type_3_CheckBox", "type_3_CheckBox_text"}) {
        setVisible(part, canAdvance || isDungeon);
    }
    setVisible("type_3_Text_2", hasElixirs);
    get<engine::CheckBox>("type_3_CheckBox").setSelected(false);

    setText("type_3_Text_1",
            isDungeon ? config::lang[NoticeTexts::kDungeon] : config::lang.format(NoticeTexts::kCanAdvance, name));
    setText("type_3_Text_2", config::lang.format(NoticeTexts::kElixir, name));
    setText("type_3_CheckBox_text", config::lang.format(NoticeTexts::kMute, kMuteMinutes));

    // Whatever the new type is, the text made for an earlier lapse goes first, or it would stay
    // beside the new hint.
    if (_lapseRichText) _lapseRichText->removeFromParent();
    if (lapses) {
        engine::Text& pattern = text("type_3_Text_3");
        // The layout's text is a printf pattern that takes the name first and the time second.
        // fmt::sprintf throws if it asks for a third argument, so layout and call must change
        // together.
        const std::string markup = fmt::sprintf(pattern.getString(), name, command.time);
        _lapseRichText = util::Tools::ConvertTextToRichText(pattern, markup).richText;
    }
    return Group::Hint;
}

NoticeTipView::Group NoticeTipView::fillItem(const ItemInfo& item) {
    showItem("type_4_item", "type_4_text", item);
    const config::ItemRow* row = item.findRow();

    const bool isBatch = row && row->isuseall == 1;
    setVisible("type_4_numberPanel", isBatch);
    if (isBatch) nested<NumPanel>("type_4_numberPanel").setMaxNum(countUsable(item));

    const std::optional<int64_t> power = row ? findPower(*row) : std::nullopt;
    setVisible("type_4_power", power.has_value());
    if (power) nested<CommonPower>("type_4_power").setNum(*power);
    return Group::Item;
}

NoticeTipView::Group NoticeTipView::fillDungeons(const PromptLinks& links) {
    for (size_t slot = 0; slot < kLinkCount; ++slot) {
        engine::Text& label = text(fmt::format("type_5_name_{}", slot + 1));
        label.setVisible(slot < links.size());
        // Slots run from 0 to 5, the layout's names from 1 to 6. With two links, type_5_name_1 and
        // type_5_name_2 are filled and the other four stay hidden. Skipping here also keeps
        // links[slot] within bounds.
        if (slot >= links.size()) continue;
        engine::TextStyle style = label.getStyle();
        style.underline = true;
        label.setStyle(style);
        label.setString(links[slot].text);
    }
    return Group::Dungeons;
}

NoticeTipView::Group NoticeTipView::fillRune(const PromptRune& rune) {
    showItem("type_7_item", "type_7_text", ItemInfo(rune.base_id));
    return Group::Rune;
}

void NoticeTipView::showItem(std::string_view cell, std::string_view label, const ItemInfo& item) {
    nested<GameItem>(cell).setData(item);
    // The cell turns the item into a record, so setData has to come before getData. Without a
    // record the label is emptied and its old colour does not matter.
    const std::optional<ItemRecord>& record = nested<GameItem>(cell).getData();
    setText(label, record ? record->name() : "");
    if (record) text(label).setTextColor(util::ColorTools::ConvertHexToRGB(GetColorByQuantity(record->color)));
}

}  // namespace game
