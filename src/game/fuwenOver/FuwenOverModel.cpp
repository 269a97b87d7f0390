/*
 * Answers the rune window's questions afresh at each call from the bag's rules and worn pieces and
 * from the making entries. For the inlay dots, each worn piece's slots pass the opening rule and
 * the rune type lookup, and then either a comparison with the inlaid rune or a search for runes to
 * set. The making choice walks the groups in their order, so its first entry follows from that
 * order. The role step is a parameter, so one call judges all the pieces by the same step.
 */
#include "game/fuwenOver/FuwenOverModel.h"

#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/EqmData.h"
#include "game/bag/BagCtrl.h"
#include "game/equip/EquipModel.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

const BagModel& bag() {
    return BagCtrl::instance->model();
}

}  // namespace

config::Attrs FuwenOverModel::runeAttrs(const proto::ItemAttr& attr) {
    config::Attrs attrs;
    if (const config::AttrRow* row = config::AttrData.DATA1.find(static_cast<int>(attr.target)))
        attrs[row->label] = static_cast<int64_t>(attr.value);
    return attrs;
}

int FuwenOverModel::getFuwenHoleIdx(int runeType) {
    const int slot = BagModel::getFuwenIdxByType(runeType);
    const std::optional<int> pos = BagModel::getEquipPosByType(runeType);
    // A slot below 1 is raised to 1, so the product cannot turn negative. Slot 2 with equipment
    // hole 3 gives (2 - 1) x 10 + 3 = 13.
    return (std::max(slot, 1) - 1) * config::EQUIP_MAX_COUNT + pos.value_or(1);
}

int FuwenOverModel::roleStep() {
    return MainRoleVo::instance ? util::Tools::convertStep(MainRoleVo::instance->role_lev) : 0;
}

bool FuwenOverModel::isSlotOpen(int pos, int slot, int roleStep) {
    const std::optional<int> opensAt = BagModel::getFuWenOpenLev(pos, slot);
    return opensAt && *opensAt <= roleStep;
}

FuwenInlayDots FuwenOverModel::inlayCodes(int roleStep) {
    FuwenInlayDots codes;
    for (const auto& [pos, piece] : bag().getEquipList()) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (!isSlotOpen(pos, slot, roleStep)) continue;
            const std::optional<int> type = BagModel::getFuWenType(pos, slot);
            if (!type) continue;
            const auto inlaid = piece.fwList.find(slot);
            // An entry whose base_id is 0 counts as an empty slot and goes on to the search for
            // runes to set.
            if (inlaid != piece.fwList.end() && inlaid->second.base_id > 0) {
                if (bag().IsHaveBetterFuWen(*type, runeAttrs(inlaid->second.attr))) {
                    codes[pos] = FuwenInlayCode::HasBetter;
                }
            } else if (!EquipModel::getFuWenInlayList(*type, piece.equip_lev).empty()) {
                codes[pos] = FuwenInlayCode::CanInlay;
            }
        }
    }
    return codes;
}

FuwenMakeChoice FuwenOverModel::makeChoice() const {
    FuwenMakeChoice choice;
    const std::vector<RuneMakeGroup>& groups = _making.groups();
    for (size_t group = 0; group < groups.size(); ++group) {
        const std::vector<int>& gids = groups[group].treeList;
        for (size_t place = 0; place < gids.size(); ++place) {
            const RuneMaking::Entry* entry = _making.entry(gids[place]);
            if (!entry || RuneMaking::makeableKind(*entry) == RuneMaking::kNone) continue;
            const int g = static_cast<int>(group) + 1;
            const int i = static_cast<int>(place) + 1;
            choice.flags.mark(g, i);
            // Set once, so later entries only add flags. Group 2, entry 3 gives 203; the code
            // stays unambiguous only while a group has fewer than 100 entries.
            if (!choice.first) choice.first = g * 100 + i;
        }
    }
    return choice;
}

}  // namespace game
