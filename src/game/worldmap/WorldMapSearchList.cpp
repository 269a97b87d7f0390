#include "game/worldmap/WorldMapSearchList.h"

#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "data/cfg/NpcData.h"
#include "engine/ui/ListView.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/MainRole.h"
#include "game/worldmap/WorldMapCtrl.h"
#include "game/worldmap/WorldMapFlyShoes.h"
#include "game/worldmap/WorldMapTexts.h"

namespace game {
namespace {

constexpr float kArrowUp = 180;

/// Each item stands in a plain holder of its own size, added at the end.
template <class Item, class Param>
void addItem(engine::ListView& list, Param param) {
    auto holder = engine::make<engine::Widget>();
    Item& item = addTemplate<Item>(*holder, std::move(param));
    holder->setContentSize(item.root().getContentSize());
    list.pushBackCustomItem(std::move(holder));
}

std::string nameOf(const SearchRow& row) {
    if (row.kind == WorldMapView::Npcs) {
        const config::NpcRow* npc = config::NpcData.npc.find(row.id);
        return npc ? npc->name : "";
    }
    const config::MonsterRow* monster = config::MonData.monster.find(row.id);
    return monster ? monster->name : "";
}

}  // namespace

void WorldMapFristBtnItem::init() {
    _uiPath = "src/data/ui/worldmap/MapFristBtn";
    on("showList", &WorldMapFristBtnItem::showList);
}

void WorldMapFristBtnItem::openViewCallBack() {
    const int title = _param.kind == WorldMapView::Npcs ? WorldMapTexts::kNpcs : WorldMapTexts::kMonsters;
    setText("tabText1", config::lang[title]);
    setText("tabText2", config::lang[title]);
    setVisible("tabS", false);
}

void WorldMapFristBtnItem::setBtnStatus(bool selected) {
    node("Image_3").setRotation(kArrowUp);
    setVisible("tabS", selected);
    setVisible("tabN", !selected);
}

void WorldMapFristBtnItem::showList() {
    if (_param.callback) _param.callback(_param.kind);
}

void WorldMapSecondBtnItem::init() {
    _uiPath = "src/data/ui/worldmap/MapSecondBtn";
    on("selectItem", &WorldMapSecondBtnItem::selectItem);
}

void WorldMapSecondBtnItem::openViewCallBack() {
    setText("name2", nameOf(_param));
    nested<WorldMapFlyShoes>("shoes").setTargetPos(0, _param.pos, [] {});
}

void WorldMapSecondBtnItem::selectItem() {
    if (SceneCtl::instance->isLock() || !MainRole::instance || MainRole::instance->isJump()) return;
    const auto kind = _param.kind == WorldMapView::Npcs ? WorldMapCtrl::Target::Npc : WorldMapCtrl::Target::Monster;
    WorldMapCtrl::instance->findWay(kind, _param.id, _param.pos);
}

void fillSearchList(engine::ListView& list, const config::SmallMapRow& row, WorldMapView::List expanded,
                    const std::function<void(WorldMapView::List)>& onHeader) {
    list.removeAllItems();
    const auto section = [&](WorldMapView::List kind, const std::vector<config::SmallMapRow::Mark>& marks) {
        auto holder = engine::make<engine::Widget>();
        auto& header = addTemplate<WorldMapFristBtnItem>(*holder, SearchHeader{kind, onHeader});
        holder->setContentSize(header.root().getContentSize());
        list.pushBackCustomItem(std::move(holder));
        if (expanded != kind) return;
        header.setBtnStatus(true);
        for (const auto& mark : marks) {
            addItem<WorldMapSecondBtnItem>(list, SearchRow{kind, mark.id, engine::Vec2(mark.x, mark.y)});
        }
    };
    section(WorldMapView::Npcs, row.npc);
    section(WorldMapView::Monsters, row.monster_point);
}

}  // namespace game
