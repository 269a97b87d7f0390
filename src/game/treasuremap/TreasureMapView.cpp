/*
 * Fills the window on opening from the controller's stored spot, the dig tables and the bag, and
 * leaves the travelling and digging to TreasureMapCtrl. The main button's caption and _digsHere
 * are set together at that time, and onGoClick follows the flag, so a press does what the caption
 * says even if the role has moved since. The map tiles load separately and join the container as
 * they arrive.
 */
#include "game/treasuremap/TreasureMapView.h"

#include <fmt/format.h>

#include "data/cfg/DigData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MapData.h"
#include "engine/scene/Sprite.h"
#include "engine/sheet/Sheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "game/scene/livething/MainRole.h"
#include "game/tools/MapTiles.h"
#include "game/treasuremap/TreasureMapCtrl.h"
#include "game/treasuremap/TreasureMapTexts.h"
#include "util/RichTextEx.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

// The layout's cells are itemReward1 to itemReward9; gains past the ninth are not shown.
constexpr int kRewardCells = 9;
constexpr float kTileSize = 256;
/// The excerpt stands a little to the right of the tiles' centre, as the scroll's rods take room.
constexpr float kExcerptShift = 50;
constexpr std::string_view kHeading = "desc_txt_2";

// Returns a copy, so a caller's spot stays the same even if the server names another meanwhile.
std::optional<proto::U30202> spot() {
    return TreasureMapCtrl::instance->model().getData();
}

}  // namespace

void TreasureMapView::init() {
    _uiPath = "src/data/ui/treasuremap/TreasureMapUI";
    ignore("blockTouch");
    on("btnCloseOnClick", &TreasureMapView::close);
    on("onFlyClick", &TreasureMapView::onFlyClick);
    on("onGoClick", &TreasureMapView::onGoClick);
}

void TreasureMapView::openViewCallBack() {
    BagCtrl::instance->closeView();
    setText(kHeading, config::lang[TreasureMapTexts::kRewardsHeading]);
    setText("desc_txt_3", config::lang[TreasureMapTexts::kSpotHeading]);
    setText("desc_txt_4", config::lang[TreasureMapTexts::kMapsHeld]);
    // Cleared first, so that without a spot no link from an earlier opening remains.
    setText("pos_txt", "");

    const auto& loss = config::DigData.treasure.dig_loss.value;
    // Only the first loss entry is counted as the map item. The empty check comes first because
    // front() on an empty list is undefined.
    const int64_t maps = loss.empty() ? 0 : BagCtrl::instance->getItemNum(loss.front().base_id);
    setText("num_txt", std::to_string(maps));

    const config::Gains& gains = config::DigData.treasure.show_gain.value;
    for (int i = 1; i <= kRewardCells; ++i) {
        const std::string name = fmt::format("itemReward{}", i);
        // Cells count from 1 and gains from 0: with four gains, cells 1 to 4 show gains[0] to
        // gains[3] and cells 5 to 9 are hidden.
        const bool shown = static_cast<size_t>(i) <= gains.size();
        setVisible(name, shown);
        if (shown) nested<GameItem>(name).setData(ItemInfo(gains[static_cast<size_t>(i) - 1]));
    }

    if (const std::optional<proto::U30202> held = spot()) {
        // A map that the table lacks is named by its cell alone.
        const config::SceneRow* map = config::MapData.scene.find(static_cast<int>(held->map_id));
        const engine::Vec2 cell = treasure::gridOf(*held);
        // The text goes into markup, so the angle brackets are written as entities and the map's
        // name is escaped. A spot at x = 410, y = 95 gives 10.25 and 2.375, rounded up to 11 and
        // 3, and reads <11,3> after the name.
        const std::string place = fmt::format("{}&lt;{},{}&gt;", map ? util::escapeMarkup(map->name) : "",
                                              static_cast<int>(cell.x), static_cast<int>(cell.y));
        const auto link = util::Tools::ConvertTextToRichText(
            text("pos_txt"), fmt::format("<font fontSize=18 underline=true color='#00F6FF' url=dig>{}</font>", place),
            true);
        // The handler ignores the link's url, since this text holds a single link.
        if (link.richText) link.richText->setOpenUrlHandler(guard([this](const std::string&) { clickUrl(); }));
    }
    setXunBaoBtnTxt();
    setMapContainer();
}

void TreasureMapView::setXunBaoBtnTxt() {
    const std::optional<proto::U30202> held = spot();
    // Without a spot or a main role the flag is false, and the button offers the trip instead of
    // the dig.
    _digsHere = held && MainRole::instance &&
                treasure::isAtSpot(*held, MainRole::instance->getPixelPos(), config::DigData.treasure.pos_err.value);
    button("xunbao_btn")
        .setTitleText(config::lang[_digsHere ? TreasureMapTexts::kDigHere : TreasureMapTexts::kGoThere]);
}

void TreasureMapView::setMapContainer() {
    engine::Node& container = node("map_container");
    // Removes the tiles of the previous filling, which would otherwise pile up under the new ones.
    container.removeAllChildren();
    const std::optional<proto::U30202> held = spot();
    // Without a spot, or with a map that the table lacks, the container stays empty.
    if (!held || !config::MapData.scene.find(static_cast<int>(held->map_id))) return;
    const engine::Size box = container.getContentSize();
    const engine::Vec2 centre{static_cast<float>(held->x), static_cast<float>(held->y)};
    const engine::Size visible = engine::kDesignSize;
    for (const util::TargetTile& tile : util::Tools::getTargetPosMap(static_cast<int>(held->map_id), centre, box)) {
        // Half the difference between the design screen and the box comes off each axis. Were the
        // screen 300 wider than the box, column 1 would stand at 256 - 150 + 50 = 156.
        const engine::Vec2 at{tile.col * kTileSize - (visible.width - box.width) / 2 + kExcerptShift,
                              tile.row * kTileSize - (visible.height - box.height) / 2};
        // The position is captured by value because the load may finish after the loop has moved
        // on. A tile whose sheet or default frame is missing leaves a gap, and the others still
        // appear.
        scope().loadAsset(tile.url, guard([this, at](engine::Sheet* sheet) {
                              if (!sheet || !sheet->getSpriteFrame(engine::Sheet::kDefaultFrame)) return;
                              auto& piece = node("map_container").add<engine::Sprite>();
                              piece.setSpriteFrame(*sheet->getSpriteFrame(engine::Sheet::kDefaultFrame));
                              // With the anchor at the corner, the position names the tile's
                              // corner and not its middle.
                              piece.setAnchorPoint({0, 0});
                              piece.setPosition(at);
                          }));
    }
}

void TreasureMapView::onFlyClick() {
    TreasureMapCtrl::instance->findWay(true);
    close();
}

void TreasureMapView::onGoClick() {
    if (!_digsHere) {
        TreasureMapCtrl::instance->findWay(false);
        return close();
    }
    close();
    // The role is at the spot already, so the dig starts without findWay and its pause after a
    // flight.
    TreasureMapCtrl::instance->beginTreasure();
}

void TreasureMapView::clickUrl() {
    // The link sends the role on foot whatever _digsHere says; on arrival findWay's callback
    // starts the dig.
    TreasureMapCtrl::instance->findWay(false);
    close();
}

}  // namespace game
