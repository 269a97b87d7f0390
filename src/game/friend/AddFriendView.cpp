/*
 * Runs two layers on one page, with showSearch showing one and hiding the other. The search layer
 * sends a name, keeps the reply in _found and applies for friendship with that role. The
 * application list is filled from FriendCtrl on opening; after that the relation events add and
 * delete single rows. The red dot is recomputed from FriendCtrl's list, not from the rows.
 */
#include "game/friend/AddFriendView.h"

#include <algorithm>

#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/friend/FriendCtrl.h"
#include "game/friend/FriendEvent.h"
#include "game/friend/FriendWindowTexts.h"
#include "util/RichTextEx.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

using config::lang;
namespace Texts = FriendWindowTexts;

}  // namespace

void AddFriendView::init() {
    _uiPath = "src/data/ui/friend/AddFriendViewUI";
    on("searchBtnClick", [this] { showSearch(true); });
    on("applyBtnClick", [this] { showSearch(false); });
    on("btnClickSearch", &AddFriendView::btnClickSearch);
    on("btnClickApply", &AddFriendView::btnClickApply);
}

void AddFriendView::openViewCallBack() {
    _rows = util::Tools::listViewOptimize<RelationItem>(get<engine::ListView>("applyListView"), kRowLimit);
    std::vector<RelationRow> rows;
    for (const RelationRecord& record : FriendCtrl::instance->getRelationList(Relation::Apply)) {
        rows.push_back({Relation::Apply, record});
    }
    _rows->initItems(std::move(rows));
    _rows->setEmptyHint("暂无申请");
    listen(FriendEvent::SEARCHFRIEND_RETURN, &AddFriendView::showFound);
    listen(FriendEvent::ADD_RELATION_RETURN, &AddFriendView::onAdded);
    listen(FriendEvent::REMOVE_RELATION_RETURN, &AddFriendView::onRemoved);
    setVisible("Image_2", false);
    updateDot();
    // Opens on the applications when some wait, otherwise on the search. It reads the rows, so it
    // has to follow initItems.
    showSearch(_rows->getData().empty());
}

void AddFriendView::showSearch(bool search) {
    selectTab(search ? "Button_5_0" : "Button_5");
    setVisible("searchLayer", search);
    setVisible("applyLayer", !search);
}

void AddFriendView::btnClickSearch() {
    const std::string name(get<engine::TextField>("inputText").getString());
    // The name already on display is not asked for again. An empty input gets a notice and sends
    // nothing.
    if (_found && name == _found->name) return;
    if (name.empty()) return showNotice(Texts::kEmptySearch, NoticeChannel::SPECIAL_NOTICE);
    FriendCtrl::instance->sendSearchByName(name);
}

void AddFriendView::btnClickApply() {
    // Uses the role last found, not the text in the input, so editing the name without searching
    // does not change who is asked. Before any result the button does nothing.
    if (_found) FriendCtrl::instance->sendAddRelation(_found->rid, Relation::Friend);
}

void AddFriendView::showFound(const proto::U15114& found) {
    _found = found;
    setVisible("Image_2", true);
    const std::string nameLine = relationNameLine(found.name, found.lev);
    // The first result turns the layout's Text_1 into a rich text and keeps its handle; later
    // results only reset that text, so the conversion is not repeated.
    if (_foundName) {
        _foundName->reset(nameLine);
    } else {
        _foundName = util::Tools::ConvertTextToRichText(get<engine::Text>("Text_1"), nameLine, true).richText;
    }
    // A role without a guild gets the text kNoGuild in place of the name.
    setText("Text_3", lang.format(Texts::kGuild, found.guild_name.empty() ? lang[Texts::kNoGuild] : found.guild_name));
    setText("fightNumber", std::to_string(found.fc));
    util::Tools::setHeadIcon(found.sex, found.icon, image("headIcon"));
    setVisible("vip", false);
    showRelationMark(*this, FriendCtrl::instance->getOtherRelation(Relation::Apply, found.rid));
}

void AddFriendView::onAdded(Relation type, const RelationRecord& record) {
    // The event covers every kind of relation, but only applications have rows here.
    if (type == Relation::Apply) _rows->addItem({type, record});
    updateDot();
}

void AddFriendView::onRemoved(Relation type, Int64 rid) {
    if (type == Relation::Apply) {
        const auto& rows = _rows->getData();
        const auto found =
            std::ranges::find_if(rows, [rid](const RelationRow& row) { return row.playerInfo.rid == rid; });
        // deleteItem counts from 1 while the iterator distance counts from 0: the first row gives
        // 0 + 1 = 1. A role that is not listed deletes nothing.
        if (found != rows.end()) _rows->deleteItem(static_cast<int>(found - rows.begin()) + 1);
    }
    updateDot();
}

void AddFriendView::updateDot() {
    util::Tools::addRedPoint(node("Button_5"), !FriendCtrl::instance->getRelationList(Relation::Apply).empty());
}

}  // namespace game
