/*
 * Joins the server's record of one advancement line with the line's table rows. OtherLine::from
 * looks up the line and the record's step and gives nothing if either is missing; then it finds
 * the step whose skin the record wears and has otherLineAttrs add up the attributes. power works
 * on that finished sum, so it needs an object that from has filled.
 */
#include "game/ohterPlayerInfo/OtherLine.h"

#include <cmath>

#include "data/cfg/AttrData.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/ItemData.h"
#include "util/tools/Attributes.h"
#include "util/tools/NameText.h"

namespace game {
namespace {

constexpr std::string_view kNoGrowthShare = "dmg_enhance";
constexpr int kOtherLinePerMille = 1000;

/// Adds each attribute times `times`; labels that the attribute table lacks add nothing.
void addAttrs(GrownAttrs& attrs, const config::Attrs& add, double times) {
    for (const auto& [label, value] : add) {
        if (const auto* number = config::AttrData.mapping.find(label)) attrs[number->number] += value * times;
    }
}

}  // namespace

GrownAttrs otherLineAttrs(const GrownLine& line, const config::GrownStep& step, const proto::U17303& record) {
    GrownAttrs attrs;
    addAttrs(attrs, step.attr, 1);
    if (record.zz_num > 0) {
        if (const config::ItemRow* pill = config::ItemData.DATA1.find(line.row->zz_id)) {
            addAttrs(attrs, pill->attr, record.zz_num);
        }
    }
    if (record.cz_num > 0) {
        if (const config::ItemRow* pill = config::ItemData.DATA1.find(line.row->cz_id)) {
            addAttrs(attrs, pill->attr, record.cz_num);
        }
        // The share is taken from the step's own values, not from the sum so far, so the items'
        // flat attributes do not raise it. Each attribute is floored by itself: a value of 250
        // with 3 items and a cz_rate of 15 gives 250 * 3 * 15 / 1000 = 11.25 and adds 11.
        for (const auto& [label, value] : step.attr) {
            if (label == kNoGrowthShare) continue;
            const auto* number = config::AttrData.mapping.find(label);
            if (!number) continue;
            attrs[number->number] +=
                std::floor(static_cast<double>(value) * record.cz_num * line.row->cz_rate / kOtherLinePerMille);
        }
    }
    for (const proto::ItemEntry& piece : record.items) {
        for (const proto::ItemAttr& attr : piece.exattr) {
            // A piece names its attribute by number already, so the number is checked against the
            // table and used as the key without the label mapping.
            if (attr.type == config::EXATTR_EQUIP_ATTR && config::AttrData.DATA1.find(attr.target)) {
                attrs[static_cast<int>(attr.target)] += attr.value;
            }
        }
    }
    return attrs;
}

std::optional<OtherLine> OtherLine::from(const proto::U17303& record) {
    std::optional<GrownLine> line = findGrownLine(record.type);
    if (!line) return std::nullopt;
    const config::GrownStep* step = line->step(record.step);
    if (!step) return std::nullopt;
    OtherLine other{.line = *line, .record = record, .step = step, .stage = record.step, .stageRow = step};
    // The lowest step with the skin wins where several share it. Without a match, stage and
    // stageRow keep the record's own step set above.
    for (int stage = 1; stage <= line->topStep(); ++stage) {
        const config::GrownStep* row = line->step(stage);
        if (row && row->skin == record.skin_id) {
            other.stage = stage;
            other.stageRow = row;
            break;
        }
    }
    other.attrs = otherLineAttrs(*line, *step, record);
    return other;
}

int64_t OtherLine::power() const {
    int64_t power = 0;
    for (const auto& [number, value] : attrs) power += util::Tools::getPower(number, static_cast<int64_t>(value));
    return power;
}

int OtherLine::topLevel(int skillId) const {
    for (const auto& group : line.skills()) {
        // A group is known by its first skill; an id further down the group gives 0.
        if (!group.empty() && group.front().id == skillId) return static_cast<int>(group.size());
    }
    return 0;
}

std::string otherAttrLabel(std::string_view name) {
    return util::Tools::getSpaceName(name, util::Tools::kNarrowNameSpread);
}

}  // namespace game
