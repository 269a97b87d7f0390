#include "game/arena/ArenaRecordView.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "engine/ui/ScrollView.h"
#include "game/arena/ArenaCtrl.h"
#include "game/arena/ArenaEvent.h"
#include "game/arena/ArenaTexts.h"
#include "util/Markup.h"

namespace game {
namespace {

/// Between the top of the scrolled area and the first line.
constexpr float kTopMargin = 10;

}  // namespace

void ArenaRecordView::init() {
    _uiPath = "src/data/ui/arena/ArenaRecordUI";
    ignore("blockTouch");
    on("onClickClose", [this] { close(); });
}

void ArenaRecordView::openViewCallBack() {
    auto& scroll = get<engine::ScrollView>("scrollContent");
    _text = scroll.getContainer().add<util::RichTextEx>();
    _text->setAnchorPoint({0, 1});
    listen(AreanEvent::RECORDS, &ArenaRecordView::flush);
    flush();
}

std::string ArenaRecordView::lineOf(const proto::ArenaRecordLine& record) {
    // The other fighter's name is a player's text, and joins the markup escaped.
    const std::string name = util::escapeMarkup(record.name);
    if (record.result == 1) {
        return record.rank > 0 ? config::lang.format(ArenaTexts::kWonRisen, name, record.rank)
                               : config::lang.format(ArenaTexts::kWonKept, name);
    }
    if (record.rank > 0) return config::lang.format(ArenaTexts::kLostFallen, name, record.rank);
    // A lost fight without a change of rank, of a kind that has no line of its own, reads as one the player began.
    return record.type == 2 ? config::lang.format(ArenaTexts::kLostDefending, name)
                            : config::lang.format(ArenaTexts::kLostChallenging, name);
}

void ArenaRecordView::flush() {
    const std::vector<proto::ArenaRecordLine>* records = ArenaCtrl::instance->getModel().getArenaRecord();
    if (!isOpen() || !records || !_text) return;
    std::string markup;
    for (const proto::ArenaRecordLine& record : *records) {
        if (!markup.empty()) markup += "\n";
        markup += lineOf(record);
    }
    _text->reset(markup);
    const float height = _text->autoSizeWithWidth(kWidth);
    auto& scroll = get<engine::ScrollView>("scrollContent");
    const engine::Size room = scroll.getContentSize();
    const float inner = std::max(height + 2 * kTopMargin, room.height);
    scroll.setInnerContainerSize({room.width, inner});
    _text->setPosition(0, inner - kTopMargin);
}

}  // namespace game
