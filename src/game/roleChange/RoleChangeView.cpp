/*
 * Runs the three pages of the role change screen: portrait, name and sex. Opening fills the fixed
 * texts, builds the grid from the server's answer and then calls updateRoleAttr, which redraws
 * what depends on the player's record. The same method runs again on each change of sex, portrait
 * or name. The confirm handlers only send a request through RoleChangeCtrl; the role shown changes
 * when the record does, not at the click.
 */
#include "game/roleChange/RoleChangeView.h"

#include <array>

#include "data/cfg/Lang.h"
#include "data/cfg/RoleChangeData.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/roleChange/RoleChangeCtrl.h"
#include "game/roleChange/RoleChangeTexts.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using config::lang;
using RoleInfoEvent::changeOf;

// Each name is also the prefix of the page's nodes: nameTag_n, nameTag_s and name_mc for the name
// page.
constexpr std::array<std::string_view, 3> kPages{"head", "name", "sex"};
constexpr int kColumns = 5;
constexpr float kCellGap = 5;
constexpr int kPortraitKey = 92;
constexpr int kNameKey = 55;
constexpr int kSexKey = 46;

const MainRoleVo& role() {
    return *MainRoleVo::instance;
}

const config::RoleConsume& consume() {
    return config::RoleChangeData.role_consume;
}

}  // namespace

void RoleChangeView::init() {
    _uiPath = "src/data/ui/role/RoleChangeUI";
    on("onHeadSureTouch", &RoleChangeView::onHeadSureTouch);
    on("onNameSureTouch", &RoleChangeView::onNameSureTouch);
    on("onSexSureTouch", &RoleChangeView::onSexSureTouch);
    on("tagTouch", &RoleChangeView::tagTouch);
    on("btnCloseOnClick", [this] { clean(); });
}

void RoleChangeView::openViewCallBack() {
    // Only the sex changes what the whole screen shows; a new portrait or name also redraws it, so that the card, the
    // in-use mark and the cost never show the role as it was before a change that has gone through.
    listen(changeOf(&Attributes::role_sex), &RoleChangeView::updateRoleAttr);
    listen(changeOf(&Attributes::icon), &RoleChangeView::updateRoleAttr);
    listen(changeOf(&Attributes::name), &RoleChangeView::updateRoleAttr);
    // The order matters: setFixedTexts blanks texts that updateRoleAttr fills, such as
    // namemodify_txt, and updateRoleAttr reads the grid's selection, so the grid must exist by
    // then.
    setFixedTexts();
    buildGrid();
    showPage("head");
    updateRoleAttr();
}

void RoleChangeView::setFixedTexts() {
    for (const char* title : {"head_btn_txt", "name_btn_txt", "sex_btn_txt"})
        setText(title, lang[RoleChangeTexts::kConfirm]);
    setText("namemodify_txt_1", lang[RoleChangeTexts::kEnterName]);
    setText("namemodify_txt_1_0", lang[RoleChangeTexts::kNameRule]);
    setText("sexmodify_txt", lang[RoleChangeTexts::kSexQuestion]);
    setText("sexmodify_txt_0", lang[RoleChangeTexts::kSexChangeNote]);
    setText("head_sure_txt", "");
    setText("namemodify_txt", "");
    setText("marry_txt", "");
}

void RoleChangeView::buildGrid() {
    _grid.createView(get<engine::ScrollView>("ScrollView"),
                     {.line = kColumns, .interval = kCellGap, .margin = 0, .gap = kCellGap});
    _grid.setSelectEventListener([this](RoleHeadItem*) { onSelect(); });
    _grid.setEmptyHint();
    _grid.setDataList(roleHeadCells(getParam(), role().role_sex, role().icon));
    // The grid counts from 1, so this chooses the first cell; an empty list has none to choose.
    if (!_grid.getDataList().empty()) _grid.selectToIndex(1);
}

void RoleChangeView::updateRoleAttr() {
    updateNameTxt();
    updateSexTxt();
    // The figure may be missing or not in the scene; the card is redrawn either way.
    if (MainRole* figure = MainRole::instance.get(); figure && figure->isInScene()) figure->updateName();
    updateCard();
    updateScroll();
}

void RoleChangeView::updateCard() {
    const MainRoleVo& vo = role();
    setText("name_txt", vo.name);
    setText("marry_txt", "");
    // Sex 0 shows the lady's picture, any other value the man's.
    setVisible("lady_img", vo.role_sex == 0);
    setVisible("man_img", vo.role_sex != 0);
    setText("lvl_txt", util::Tools::convertStepLev(vo.role_lev));
    setText("vipNumber", std::to_string(vo.vip_lev));
    util::Tools::setHeadIcon(vo.role_sex, vo.icon, image("head_img"));
}

void RoleChangeView::updateScroll() {
    // Rebuilt because both the frame and the in-use mark depend on the record. Which portraits are
    // locked still comes from the answer that opened the screen.
    _grid.setDataList(roleHeadCells(getParam(), role().role_sex, role().icon));
    updateHeadBtn();
}

void RoleChangeView::updateHeadBtn() {
    engine::Button& confirm = button("head_btn");
    // Put back first, since an earlier pass may have left the in-use title on the button.
    setText("head_btn_txt", lang[RoleChangeTexts::kConfirm]);
    const int chosen = _grid.getSelectIndex();
    // With no portrait there is nothing to choose, and nothing to confirm.
    if (chosen < 1 || chosen > std::ssize(_grid.getDataList())) {
        confirm.setVisible(false);
        return setText("head_sure_txt", "");
    }
    // Selection 1 is element 0 of the list.
    const RoleHeadCell& cell = _grid.getDataList()[static_cast<size_t>(chosen - 1)];
    if (cell.isLock) {
        confirm.setVisible(false);
        const config::RoleHeadRow* row = config::RoleChangeData.role_head_list.find(cell.id);
        // A locked portrait has no button; its row's name is shown instead, or nothing if the row
        // is missing.
        return setText("head_sure_txt", row ? row->name : "");
    }
    setText("head_sure_txt", "");
    confirm.setVisible(true);
    confirm.setBright(!cell.isUse);
    confirm.setTouchEnabled(!cell.isUse);
    if (cell.isUse) setText("head_btn_txt", lang[RoleChangeTexts::kInUse]);
}

void RoleChangeView::updateNameTxt() {
    setText("namemodify_txt",
            lang.format(RoleChangeTexts::kRenameInterval, renameIntervalText(consume().name_sec.value)));
    showCost(_renameCost, consume().name_loss.value, "change_name_need_txt", "change_name_need_txt_0");
}

void RoleChangeView::updateSexTxt() {
    showCost(_sexCost, consume().sex_loss.value, "change_sex_need_txt", "change_sex_need_txt_0");
}

/// Red while the bag holds none of the item, green once it holds any; redrawn as the bag changes.
void RoleChangeView::showCost(CostLine& line, const config::ItemAmount& cost, std::string_view shortText,
                              std::string_view heldText) {
    const std::string label = costLabel(cost);
    setText(shortText, label);
    setText(heldText, label);
    // The callback outlives this call and holds the two node names as views, so callers must pass
    // literals or other text that lasts as long.
    line.show(cost, [this, shortText, heldText](int64_t owned, int64_t, bool) {
        setVisible(shortText, owned <= 0);
        setVisible(heldText, owned > 0);
    });
}

void RoleChangeView::showPage(std::string_view page) {
    _page = page;
    for (const std::string_view each : kPages) {
        const bool chosen = each == page;
        setVisible(fmt::format("{}Tag_n", each), !chosen);
        setVisible(fmt::format("{}Tag_s", each), chosen);
        setVisible(fmt::format("{}_mc", each), chosen);
    }
}

void RoleChangeView::onSelect() {
    updateHeadBtn();
}

void RoleChangeView::tagTouch(engine::Widget& sender) {
    const std::string_view name = sender.getName();
    // nameTag_n yields name. Without Tag in it, find returns npos and the whole name is kept, so
    // the check below lets through only a real page.
    const std::string_view page = name.substr(0, name.find("Tag"));
    if (std::ranges::find(kPages, page) != kPages.end()) showPage(page);
}

// Checks only that a cell is chosen; locked and worn portraits are kept out by updateHeadBtn,
// which hides or disables the button.
void RoleChangeView::onHeadSureTouch() {
    const int chosen = _grid.getSelectIndex();
    if (chosen < 1 || chosen > std::ssize(_grid.getDataList())) return;
    const RoleHeadCell& cell = _grid.getDataList()[static_cast<size_t>(chosen - 1)];
    RoleChangeCtrl::instance->sendRoleChangeData(kPortraitKey, cell.id);
}

void RoleChangeView::onNameSureTouch() {
    auto& field = get<engine::TextField>("userTextField");
    const std::string name = field.getString();
    if (name.empty()) return showNotice(CommonTexts::kEmptyName);
    RoleChangeCtrl::instance->sendRoleChangeData(kNameKey, 0, name);
    // Cleared as soon as the request is sent, whatever the server answers.
    field.setString("");
}

void RoleChangeView::onSexSureTouch() {
    // Sends the opposite sex: 0 becomes 1, and any other value becomes 0.
    RoleChangeCtrl::instance->sendRoleChangeData(kSexKey, role().role_sex == 0 ? 1 : 0);
}

}  // namespace game
