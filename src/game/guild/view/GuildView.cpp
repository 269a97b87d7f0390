#include "game/guild/view/GuildView.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/ViewEvent.h"
#include "game/base/Hud.h"
#include "game/common/TitleFrame.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/guild/view/GuildItem.h"

namespace game {
namespace {

/// The treasury is the last tab, where a member looks for the guild's items and the chief hands them out.
constexpr int kTabsInGuild = static_cast<int>(GuildPage::Treasury);
/// The guild window as a jump target, which the tutorial waits for.
constexpr int kGuildViewId = 2246;
/// The treasury page stays a moment, hidden, after another page has come.
constexpr double kTreasuryCloseDelay = 100;

}  // namespace

void GuildView::init() {
    _uiPath = "src/data/ui/common/InterfaceUI";
    addResource(std::string(kGuildSheet));
    addResource("res/newui/ditai/ditai_3.csprite");
    addResource("res/newui/guildBg.csprite");
    addResource("res/newui/practiceBg.csprite");
    // The backdrop only keeps touches from the world.
    ignore("blockTouch");
}

void GuildView::openWindow(bool inGuild) {
    if (!isOpen()) return open(inGuild);
    initTabs(inGuild);
}

void GuildView::openViewCallBack() {
    auto& title = nested<TitleFrame>("titleFrameNode");
    title.setTitle(kGuildSheet, "title_text.png");
    title.setReturnHandler([this] { close(); });
    get<engine::ListView>("tab_list").setTouchEnabled(false);
    image("background_2_1").loadCSprite("res/newui/guildBg.csprite", "guildBg.jpg");

    listen(GuildEvent::GUILD_UPDATE_RED_POINT, &GuildView::updatePop);
    listen(View::CLOSE_VIEW, [this] { close(); });
    sys::fire(View::IS_SHOW_VIEW, true);
    tintForReview("background_2_1");
    initTabs(getParam());
}

void GuildView::closeViewCallBack() {
    // A shown page has closed with the window's root; this one may still be loading.
    if (BaseView* page = std::exchange(_tab, {}).get()) page->close();
    _list.clear();
    sys::fire(View::IS_SHOW_VIEW, false);
}

void GuildView::initTabs(bool hasGuild) {
    _param = hasGuild;
    auto& column = get<engine::ListView>("tab_list");
    column.removeAllItems();
    _list.clear();
    const int tabs = hasGuild ? kTabsInGuild : 1;
    for (int tab = 1; tab <= tabs; ++tab) {
        auto& item = addTemplate<GuildItem>(column.getContainer());
        // Without a guild the one tab is the guild list's.
        item.setTab(tab, hasGuild ? tab : static_cast<int>(GuildPage::List), [this, tab] { selectedTag(tab); });
        _list[tab] = item;
        if (tab == 1) selectedTag(tab);
        if (tab == static_cast<int>(GuildPage::Members)) {
            const proto::U15407* applicants = GuildCtrl::instance->getApplyData();
            item.setPop(applicants && !applicants->list.empty());
        }
    }
    column.forceDoLayout();
}

void GuildView::selectedTag(int tab) {
    for (const auto& [key, item] : _list) {
        if (item) item->setSelected(key == tab);
    }
    GuildCtrl::instance->changeTab(tab);
}

void GuildView::showPage(GuildPage page, BaseView& view) {
    if (BaseView* old = shownPage(); old && old != &view) {
        if (_page == GuildPage::Treasury && old->isOpen()) {
            old->root().setVisible(false);
            addTimer(kTreasuryCloseDelay, [this, treasury = engine::Handle<BaseView>(*old)] {
                if (treasury && treasury != _tab) treasury->close();
            });
        } else {
            old->close();
        }
    }
    // A page that shows already is drawn again.
    if (view.isOpen() || view.isLoading()) view.close();
    _page = page;
    _tab = view;
    view.setLayer(root());
    view.setNeedPlaySoundEffect(false);
    view.open();
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{.kind = 2, .id = Value(kGuildViewId)});
}

BaseView* GuildView::shownPage() const {
    BaseView* page = _tab.get();
    return page && (page->isOpen() || page->isLoading()) ? page : nullptr;
}

std::optional<GuildPage> GuildView::currentPage() const {
    if (!shownPage()) return std::nullopt;
    return _page;
}

engine::Node* GuildView::findNode(std::string_view name) {
    BaseView* page = shownPage();
    return page && page->isOpen() ? page->getNodeByName(name) : nullptr;
}

engine::Node* GuildView::getReturnBtn() {
    return isOpen() ? &nested<TitleFrame>("titleFrameNode").node("returnButton") : nullptr;
}

void GuildView::updatePop(bool show, int tab, int /*sub*/) {
    if (const auto item = _list.find(tab); item != _list.end() && item->second) item->second->setPop(show);
}

}  // namespace game
