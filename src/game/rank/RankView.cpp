#include "game/rank/RankView.h"

#include <array>

#include "data/cfg/GrownLineData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/base/Notices.h"
#include "game/common/CommonPower.h"
#include "game/common/PlayerLook.h"
#include "game/common/RankList.h"
#include "game/ohterPlayerInfo/OtherPlayerInfoCtrl.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/rank/RankCtrl.h"
#include "game/rank/RankEvent.h"
#include "game/rank/RankRules.h"
#include "game/rank/RankTexts.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/Attributes.h"
#include "util/tools/Ids.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

/// A growth line's model is drawn smaller than a person; a mount, long from tail to head, smaller still, so that it
/// fits between the stage's column and the card's right edge.
constexpr std::array<float, 7> kLineFigureScale = {0.52f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f};

/// Where a growth line's model stands, from where a person stands: weapons are drawn from the hilt and wings spread
/// wide, the pet's as the player's, and a mount stands furthest right, its tail clear of the stage's name and numeral,
/// and lower, as its smaller drawing would leave its hooves above the pedestal.
constexpr std::array<engine::Vec2, 7> kLineFigureShift = {
    {{54, -18}, {50, 25}, {50, 10}, {0, 0}, {50, 25}, {50, 10}, {0, 0}}};

/// The parts of the detail side that a chosen entry shows.
constexpr std::array kDetailParts = {"Panel_1", "Image_131", "Text_68", "bg_28",     "worshipLabel",
                                     "Text_15", "Image_9",   "power",   "Button_20", "btn_1"};

RankModelModel& model() {
    return RankCtrl::instance->getModel();
}

RankPlace placeOf(int board, const proto::RankRecord& entry) {
    return {.rank = entry.rank, .rid = entry.rid, .name = entry.name, .values = RankRules::columnsOf(board, entry)};
}

}  // namespace

void RankView::init() {
    _uiPath = "src/data/ui/rank/RankUI";
    on("mobaiClick", &RankView::mobaiClick);
    on("btnClickOne", &RankView::btnClickOne);
}

void RankView::openViewCallBack() {
    _askedTab = _param.isNumber() ? _param.asInt() : RankRules::kFirstTab;
    _type = RankListType::kLevel;
    setVisible("notRank2", false);
    _figureAt = node("Panel_1").getPosition();
    hideDetail();
    listen(RankEvent::UPDATE_INFO, &RankView::onPage);
    listen(RankEvent::SYNC_SELF_DATA, &RankView::updateSelfData);

    auto& list = nested<RankList>("rankList");
    list.setCards(0);
    list.setPageHandler([this](int64_t page) { RankCtrl::send16700(_type, static_cast<int>(page)); });
    list.setSelectHandler([this](const RankPlace& place) { selectPlace(place); });
    makeTabs();
    selectedTag(_askedTab);
}

void RankView::closeViewCallBack() {
    // Every board is asked anew at the next opening, the flower, ladder and consumption boards too.
    model().clearBoards();
    _styleBin.reset();
    _itemList.clear();
}

void RankView::makeTabs() {
    auto& list = get<engine::ListView>("tab_list");
    list.removeAllItems();
    _itemList.clear();
    const std::vector<const RankTab*> tabs = RankRules::shownTabs();
    size_t asked = 0;
    for (const RankTab* tab : tabs) {
        auto& item = addTemplate<CommonItem>(list.getContainer());
        item.setTab(tab->image, [this, board = tab->board] { selectedTag(board); });
        _itemList[tab->board] = item;
        if (tab->board == _askedTab) asked = _itemList.size();
    }
    list.forceDoLayout();
    if (asked > 1) list.jumpToPercentVertical(100 * static_cast<float>(asked) / static_cast<float>(tabs.size()));
}

void RankView::selectedTag(int board) {
    // A tab that is hidden, or none, falls back to the first.
    if (!_itemList.contains(board)) board = RankRules::kFirstTab;
    for (const auto& [key, item] : _itemList) item->setSelected(key == board);
    _type = board;
    RankCtrl::send16706(board);

    const RankTab& tab = *RankRules::findTab(board);
    const std::array<std::string, 4> titles = {"", "", config::lang[tab.col3Title], config::lang[tab.col4Title]};
    nested<RankList>("rankList").setTitles(titles);

    _isNewList = true;
    if (model().getRankDataByType(board)) {
        setData();
    } else {
        RankCtrl::send16700(board, 1);
    }
    RankCtrl::send16702(board);
}

void RankView::setData() {
    std::vector<RankPlace> places;
    if (const RankBoard* board = model().getRankDataByType(_type)) {
        places.reserve(board->size());
        for (const auto& [rank, entry] : *board) {
            if (rank > 0) places.push_back(placeOf(_type, entry));
        }
    }
    const bool isNew = std::exchange(_isNewList, false);
    if (places.empty()) hideDetail();
    setVisible("notRank2", places.empty());
    // A new board selects its first place through the list, which calls `selectPlace`.
    nested<RankList>("rankList").setBoard(places, isNew);
}

void RankView::onPage(const proto::U16701& page) {
    auto& list = nested<RankList>("rankList");
    const RankBoard* board = model().getRankDataByType(_type);
    const int64_t last = list.lastRank();
    // A further page of the board shown, wholly below what the list holds, only adds its places, so that a long board
    // pages in at the same cost per page; anything else binds the board anew.
    const bool extends =
        !_isNewList && board && page.type == _type && last > 0 &&
        std::ranges::all_of(page.rank_list, [last](const proto::RankRecord& r) { return r.rank > last; });
    if (!extends) return setData();
    std::vector<RankPlace> more;
    for (auto entry = board->upper_bound(static_cast<int>(last)); entry != board->end(); ++entry) {
        more.push_back(placeOf(_type, entry->second));
    }
    list.addPlaces(more);
}

void RankView::selectPlace(const RankPlace& place) {
    const RankEntry* entry = model().findEntry(_type, static_cast<int>(place.rank));
    if (!entry) return;
    _cRank = entry->rank;
    _cRid = entry->rid;
    showDetail(*entry);
}

void RankView::showDetail(const RankEntry& entry) {
    for (const char* part : kDetailParts) setVisible(part, true);
    setText("Text_68", entry.name);
    setText("Text_15", std::to_string(entry.worship));
    nested<CommonPower>("power").setNum(RankRules::powerOf(_type, entry));
    button("Button_20").setEnabled(!model().isChongBai(_type, entry.rid));

    _styleBin.reset();
    if (RankRules::isGrowthLine(_type)) return showStage(entry);
    setVisible("Panel_9", false);
    node("Panel_1").setPosition(_figureAt);
    const int board = _type;
    PlayerInfoCtrl::instance->getShortInfo(entry.rid, guard([this, rid = entry.rid, board](const proto::U17304& info) {
                                               // Only the answer for the entry still chosen draws.
                                               if (rid == _cRid && board == _type) showLook(info);
                                           }));
}

void RankView::showStage(const RankEntry& entry) {
    const int64_t stage = entry.val1 > 0 ? entry.val1 : 1;
    const config::GrownStep* step = RankRules::findStage(_type, stage);
    setVisible("Panel_9", step != nullptr);
    if (!step) return;
    setText("Text_15_1", RankRules::verticalName(step->name));
    util::Tools::showStepNumerals(node("stageNum"), stage);
    const auto line = static_cast<size_t>(_type - RankListType::kFirstGrowthLine);
    node("Panel_1").setPosition(_figureAt + kLineFigureShift.at(line));
    _styleBin = engine::make<ShowTemplate>(node("Panel_1"));
    _styleBin->setData({step->skin});
    _styleBin->getAnim().setScale(kLineFigureScale.at(line));
}

void RankView::showLook(const proto::U17304& info) {
    _styleBin = engine::make<ShowTemplate>(node("Panel_1"));
    _styleBin->setData(lookOf(info.show_arg));
    _styleBin->setmountVisible(false);
}

void RankView::hideDetail() {
    for (const char* part : kDetailParts) setVisible(part, false);
    setVisible("Panel_9", false);
    _styleBin.reset();
    _cRank = 0;
    _cRid = {};
}

void RankView::updateSelfData() {
    const std::optional<proto::RankRecord>& own = model().getSelfData();
    if (!own) return;
    const proto::RankRecord record{.rid = own->rid,
                                   .name = own->name,
                                   .g_name = own->g_name,
                                   .rank = own->rank,
                                   .val1 = own->val1,
                                   .val2 = own->val2};
    nested<RankList>("rankList").setOwn(placeOf(_type, record));
}

void RankView::mobaiClick() {
    RankEntry* entry = model().findEntry(_type, _cRank);
    if (!entry) return;
    if (MainRoleVo::instance && util::Tools::compareId(entry->rid, MainRoleVo::instance->id)) {
        return showNotice(RankTexts::kCannotWorshipSelf);
    }
    RankCtrl::send16704(entry->rid, _type);
    button("Button_20").setEnabled(false);
    // The stored entry counts up, so that choosing the row again shows the raised count.
    ++entry->worship;
    setText("Text_15", std::to_string(entry->worship));
}

void RankView::btnClickOne() {
    if (_cRank == 0) return;
    OtherPlayerInfoCtrl::instance->openView(_cRid, RankRules::findTab(_type)->infoTab);
}

}  // namespace game
