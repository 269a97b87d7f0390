/*
 * Fills the pop-up from its opening parameter and sends the hand-out. The item and its applicants
 * come with the parameter, while the drop list is built from the guild's current members. A press
 * on an applicant's row and a choice from the drop list end in the same send, which also closes
 * the pop-up.
 */
#include "game/guild/store/GuildDistributionPanel.h"

#include "data/cfg/Lang.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/base/Notices.h"
#include "game/common/GameItem.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/store/GuildDistributionItem.h"
#include "game/guild/store/GuildStoreRules.h"
#include "game/guild/store/GuildStoreTexts.h"
#include "game/guild/store/GuildTreasuryCtrl.h"

namespace game {
namespace {

constexpr int kApplicantRows = 5;
constexpr float kMemberFontSize = 22;

}  // namespace

void GuildDistributionPanel::init() {
    _uiPath = "src/data/ui/guild/DistributionPanel";
    // The backdrop only keeps touches from the world.
    ignore("blockTouch");
    on("closeButtonOnClick", [this] { close(); });
    on("downArrowButtonOnClick", &GuildDistributionPanel::downArrowButtonOnClick);
    on("distributionButtonOnClick", &GuildDistributionPanel::distributionButtonOnClick);
}

void GuildDistributionPanel::openViewCallBack() {
    // Forgets the choice of an earlier opening, which the button would otherwise send for this
    // item.
    _chosen.reset();
    const ItemInfo& item = getParam().item;
    nested<GameItem>("itemNode").setData(item);
    const auto* row = item.findRow();
    setText("itemName", row ? row->name : std::string());
    setText("itemNum", config::lang.format(GuildStoreTexts::kItemCount, item.quantity));
    // The panel passes itself to the rows as their owner, so that their buttons can reach
    // sendDistributionTreasuryItem.
    auto& applicants =
        util::Tools::listViewOptimize<GuildDistributionItem>(get<engine::ListView>("ListView"), kApplicantRows, this);
    applicants.initItems(getParam().data.list);
    fillMemberList();
    showMemberList(false);
}

void GuildDistributionPanel::fillMemberList() {
    auto& list = get<engine::ListView>("memberList");
    list.removeAllItems();
    const float width = list.getContentSize().width;
    for (const proto::GuildMember& member : handOutOrder(GuildCtrl::instance->getMemberList())) {
        auto entry = engine::make<engine::Text>(member.name, engine::TextStyle{.fontSize = kMemberFontSize});
        entry->setTouchEnabled(true);
        // Lets the touch through to the list as well, so that a drag begun on a name can still
        // scroll it.
        entry->setSwallowTouches(false);
        // The rid and the name are captured by value, because the sorted members live only as long
        // as the loop.
        entry->addClickEventListener([this, rid = member.rid, name = member.name](engine::Widget&) {
            _chosen = rid;
            setText("currentMember", name);
            showMemberList(false);
        });
        auto holder = engine::make<engine::Widget>();
        // The holder is 8 higher than its text: a name 26 high gets a holder of 34, with the text
        // placed at 17.
        holder->setContentSize({width, entry->getContentSize().height + 8});
        entry->setPosition(width / 2, holder->getContentSize().height / 2);
        holder->addChild(std::move(entry));
        list.pushBackCustomItem(std::move(holder));
    }
}

void GuildDistributionPanel::showMemberList(bool show) {
    setVisible("memberListBg", show);
    auto& list = get<engine::ListView>("memberList");
    list.setVisible(show);
    if (show) list.jumpToTop();
}

void GuildDistributionPanel::downArrowButtonOnClick() {
    showMemberList(!node("memberList").isVisible());
}

void GuildDistributionPanel::distributionButtonOnClick() {
    if (!_chosen) return showNotice(GuildStoreTexts::kNoMemberChosen);
    sendDistributionTreasuryItem(*_chosen);
}

void GuildDistributionPanel::sendDistributionTreasuryItem(const Int64& rid) {
    // The rid may refer to _chosen or to a row's applicant, both held by this pop-up, so it is
    // used before the close. No reply is awaited.
    GuildTreasuryCtrl::instance->sendDistributionTreasuryItem(getParam().data.id, rid);
    close();
}

}  // namespace game
