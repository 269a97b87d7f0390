/*
 * Fills one row of the hang settings and sends the role off to the row's family. onFlush draws
 * everything from the row's data and the kills in the model, and runs again on each hook update.
 * The name link and the fly button each draw a random place, set off with doHook as the arrival
 * callback and close the window; the claim button only sends the row to the controller.
 */
#include "game/hook/HookSetItem.h"

#include "data/cfg/Lang.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/hook/HookCtrl.h"
#include "game/hook/HookEvent.h"
#include "game/hook/HookSetView.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/SceneCtl.h"
#include "util/Markup.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr std::string_view kTotemSheet = "res/newui/huanxing.csprite";

/// A random hang place of the family at the role's level; none when it has none.
std::optional<HookPlace> pickPlace(int type) {
    const std::vector<HookPlace> places = HookCtrl::instance->getAvailableKillPos(type);
    // Without this check the draw would run from 0 to -1 and index an empty list.
    if (places.empty()) return std::nullopt;
    return places[static_cast<size_t>(engine::Random::instance->between(0, static_cast<int>(places.size()) - 1))];
}

/// Outlives the window, which closes as the role sets off.
void doHook() {
    OperateCtl::instance->doHang();
}

}  // namespace

void HookSetItem::init() {
    _uiPath = "src/data/ui/onHook/OnHookItem";
    on("flyClick", &HookSetItem::flyClick);
    on("confirmButtonOnClick", &HookSetItem::confirmButtonOnClick);
}

void HookSetItem::openViewCallBack() {
    listen(Hook::HOOK_INFO_UPDATE, [this] { flush(); });
}

void HookSetItem::closeViewCallBack() {
    // With the handle empty, the next showName converts the label again and attaches the click
    // handler anew.
    _nameLink = {};
}

void HookSetItem::onFlush() {
    if (!getData()) return;
    const config::HookRewardRow& row = data();
    const HookCtrl& hook = *HookCtrl::instance;
    // A recycled row takes the name of the family it now shows, for the tutorial and for finding it.
    root().setName(fmt::format("hookType{}", row.type));
    showName(hook.getTypeName(row.type));

    const int64_t kills = hook.getModel().killsOf(row.type);
    setText("t_3", fmt::format("({}/{})", kills, row.step));
    // A row without items clears the first cell, so a reused row does not keep the item of the
    // family before it.
    nested<GameItem>("item_1").setData(row.gain.empty() ? std::nullopt : std::optional(ItemInfo(row.gain[0])));
    const bool hasSecond = row.gain.size() > 1;
    setVisible("item_2", hasSecond);
    if (hasSecond) nested<GameItem>("item_2").setData(ItemInfo(row.gain[1]));

    auto& claim = button("b_1");
    claim.setTitleText(config::lang[CommonTexts::kClaim]);
    // Kills equal to the step are enough: at step 50, 50 kills allow a claim unless that step is
    // already recorded as claimed.
    const bool claimable = row.step <= kills && !hook.getModel().getIsGot(row.type, row.step);
    claim.setEnabled(claimable);
    claim.setBright(claimable);
    util::Tools::addRedPoint(node("b_1"), claimable);

    if (const config::HookTypeRow* family = config::OnhookData.typeName.find(row.type)) {
        image("i_1").loadCSprite(kTotemSheet, fmt::format("{}.png", family->skin_id));
    }
}

void HookSetItem::showName(const std::string& name) {
    // The name is escaped so that its own characters are not read as markup inside the link tag.
    const std::string markup = "<font url=labelClick underline=true>" + util::escapeMarkup(name) + "</font>";
    // Later names only replace the markup. The handler from the first call stays valid because
    // urlClick reads the row's data at the click, not when the link is made.
    if (_nameLink) return _nameLink->reset(markup);
    _nameLink = util::Tools::ConvertTextToRichText(get<engine::Text>("t_1"), markup, true).richText;
    if (_nameLink) _nameLink->setOpenUrlHandler(guard([this](const std::string&) { urlClick(); }));
}

void HookSetItem::urlClick() {
    const auto place = pickPlace(data().type);
    // Without a place the window stays open and the role stays where it is.
    if (!place) return;
    OperateCtl::instance->doFindWayToScenePos(place->mapId, place->pos, {.useFlyShoes = false, .callback = doHook});
    HookCtrl::instance->view<HookSetView>().close();
}

void HookSetItem::flyClick() {
    const auto place = pickPlace(data().type);
    if (!place) return;
    SceneCtl::instance->sendFlyShoes(place->mapId, place->pos, doHook);
    HookCtrl::instance->view<HookSetView>().close();
}

void HookSetItem::confirmButtonOnClick() {
    HookCtrl::instance->send30503(data());
}

}  // namespace game
