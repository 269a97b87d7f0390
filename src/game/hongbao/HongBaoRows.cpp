/*
 * Draws both kinds of row through one shared function, so they differ only in the time format and
 * in how the best luck is known. Each reset stores its data first and then draws from the stored
 * copy, and opening a row runs the same reset on what it holds.
 */
#include "game/hongbao/HongBaoRows.h"

#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "engine/ui/Text.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"

namespace game {
namespace {

// Packets of this type show the gold picture, and every other type shows copper.
constexpr uint32_t kBoundGold = 2;

// The id and the name are references into the row's stored data, so a look must not outlive the
// draw call it is made for.
struct RowLook {
    const Int64& rid;
    const std::string& name;
    std::string time;
    uint32_t val;
    uint32_t type;
    bool best;
};

// Every widget is set on each call, both ways for pictures and colour, because a recycled row
// still carries the look of its last data.
void drawRow(const LayoutOwner& row, const RowLook& look) {
    row.setVisible("gold_img", look.type == kBoundGold);
    row.setVisible("copper_img", look.type != kBoundGold);
    row.setText("name", look.name);
    row.setText("time", look.time);
    row.setText("money", std::to_string(look.val));
    const bool own = look.rid == MainRoleVo::instance->id;
    row.text("name").setTextColor(util::ColorTools::ConvertHexToRGB(own ? util::ColorData::PLAYER_NAME_COLOR
                                                                        : util::ColorData::SCENE_PLAYER_NAME_COLOR));
    row.setVisible("bestImg", look.best);
}

std::tm localDate(uint32_t ts) {
    return engine::Clock::instance->localDate(ts);
}

}  // namespace

void HongBaoListItem::init() {
    _uiPath = "src/data/ui/hongbao/HongBaoListItem";
}

// The row comes by value, so openViewCallBack can pass _param itself: a copy is moved back, never
// the member onto itself.
void HongBaoListItem::reset(HongBaoGrabberRow row) {
    _param = std::move(row);
    drawRow(*this, {.rid = _param.rid,
                    .name = _param.name,
                    .time = fmt::format("{:%H:%M:%S}", localDate(_param.ts)),
                    .val = _param.val,
                    .type = _param.type,
                    .best = _param.best_rid == _param.rid});
}

void HongBaoHisListItem::init() {
    _uiPath = "src/data/ui/hongbao/HongBaoHisListItem";
}

// Grabs of the history may lie days apart, so the date stands here in place of the clock time. The
// best luck comes as a flag, with 1 for the best, as this row has no best grabber's id to compare.
void HongBaoHisListItem::reset(proto::U15449::Grab row) {
    _param = std::move(row);
    drawRow(*this, {.rid = _param.rid,
                    .name = _param.name,
                    .time = fmt::format("{:%Y/%m/%d}", localDate(_param.ts)),
                    .val = _param.val,
                    .type = _param.type,
                    .best = _param.best == 1});
}

}  // namespace game
