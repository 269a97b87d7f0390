/*
 * Gives a prompt its identity: key joins the name from nameOf and the value, and NoticeTipCtrl
 * replaces, removes and mutes prompts by it. It also finds a prompt's lowest level under that key,
 * so renaming a type here would miss its table row.
 */
#include "game/notice/NoticeTipCommand.h"

#include <fmt/format.h>

namespace game {

std::string NoticeTipCommand::key() const {
    return fmt::format("{}_{}", nameOf(type), value);
}

bool NoticeTipCommand::offersExpiredItem() const {
    // Null when info holds another alternative, which makes the answer false.
    const auto* item = std::get_if<ItemInfo>(&info);
    return type == PromptType::ITEM && item && item->isExpired();
}

std::string_view nameOf(PromptType type) {
    switch (type) {
        case PromptType::ITEM: return "ITEM";
        case PromptType::RankBoss: return "RankBoss";
        case PromptType::FUWEN: return "FUWEN";
        case PromptType::ShouLing: return "ShouLing";
        case PromptType::FuBen: return "FuBen";
        case PromptType::EquipQuality: return "EquipQuality";
        case PromptType::EquipUpgrade: return "EquipUpgrade";
        case PromptType::ExteriorGrown: return "ExteriorGrown";
        case PromptType::ExteriorDan: return "ExteriorDan";
        case PromptType::ExteriorGrownTmp: return "ExteriorGrownTmp";
        case PromptType::MeiRenFuben: return "MeiRenFuben";
        case PromptType::PataFuben: return "PataFuben";
    }
    return {};
}

}  // namespace game
