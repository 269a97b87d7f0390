/*
 * Draws one cell of the list and hands its clicks to the callback given with the data. The cell
 * knows nothing of ownership or selection itself: the list calls the setters after setData.
 */
#include "game/meiren/MeiRenItem.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "engine/sheet/SheetLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "util/tools/Nodes.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

constexpr engine::Color kOwnedName{255, 255, 255, 255};
constexpr util::RedPointPlace kDotPlace{.offset = {-8, -8}};

}  // namespace

void MeiRenItem::init() {
    _uiPath = "src/data/ui/meiren/MeiRenItem";
    on("itemOnClick", [this] {
        // The cell passes itself, so one handler can serve many cells and read the id from it. A
        // click before setData does nothing.
        if (_onClick) _onClick(*this);
    });
}

void MeiRenItem::setData(const config::BeautyRow& row, std::function<void(MeiRenItem&)> onClick) {
    _id = row.id;
    _onClick = std::move(onClick);
    setText("Text", row.name);
    auto& portrait = get<engine::Sprite>("Sprite");
    const std::string sheet = fmt::format("res/newui/meirenImg/{}.csprite", row.id);
    if (const engine::SpriteFrame* frame =
            engine::SheetLoader::instance->requireFrame(sheet, fmt::format("{}.png", row.id))) {
        portrait.setSpriteFrame(*frame);
    }
    // The portrait starts grey each time the cell is filled, so setActivateColor has to follow
    // setData for an owned beauty.
    util::Tools::setGray(portrait);
}

void MeiRenItem::setActivateColor() {
    text("Text").setTextColor(kOwnedName);
    util::Tools::delGray(node("Sprite"));
}

void MeiRenItem::setSelected(bool selected) {
    button("Button").setEnabled(!selected);
}

void MeiRenItem::setRedPoint(bool show) {
    util::Tools::addRedPoint(node("Button"), show, kDotPlace);
}

}  // namespace game
