/*
 * Draws the role's attributes, each with an update method that reads the global `MainRoleVo` and
 * is called again when that attribute changes. `updateAttr` runs them all. Amounts of money go
 * through `showAmount`, which shortens and shrinks them to fit. The two gold balances are also
 * remembered, because their updates act on the difference from the last one drawn: one reports it
 * to the SDK, the other shows a rise beside the number.
 */
#include "game/main/RolePanel.h"

#include <array>

#include "data/cfg/Lang.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "game/common/CommonPower.h"
#include "game/common/CommonTexts.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/HudButtons.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneConst.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/sdk/SDKManager.h"
#include "util/tools/HeadIcon.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float kPortraitScale = 1.23f;

constexpr int64_t kTenThousand = 10000;
// 99999 is written in full, while 123456 becomes 12 and the unit's text; the division drops the
// rest.
constexpr int64_t kShortenedFrom = 100000;
constexpr float kAmountWidth = 48;  ///< The room between one currency's icon and the next, less a small gap.
constexpr float kRiseGap = 4;
constexpr double kRiseMs = 3000;

// Two offsets for one coin: `start` from the place of the node it leaves, `gather` from the corner
// of the node where the coins meet.
struct CoinPath {
    Vec2 start, gather;
};
constexpr std::array<CoinPath, 5> kCoinPaths{
    {{{0, 24}, {50, 0}}, {{32, 47}, {82, 25}}, {{60, 6}, {110, 0}}, {{77, 51}, {127, 25}}, {{105, 6}, {155, 0}}}};
constexpr int kCoinMinWaitMs = 300;
constexpr int kCoinMaxWaitMs = 600;

// Read anew on each call; the role's data must exist before the panel draws.
const MainRoleVo& vo() {
    return *MainRoleVo::instance;
}

}  // namespace

void RolePanel::init() {
    _uiPath = "src/data/ui/main/RolePanel";
    on("interfaceButtonOnClick", [] { FuncOpenConfig::open("fun_open_role"); });
    nameMenuHandlers();
}

void RolePanel::openViewCallBack() {
    using RoleInfoEvent::changeOf;
    listen(changeOf(&Attributes::pk_mod), &RolePanel::updateBattleState);
    listen(changeOf(&Attributes::hp), &RolePanel::updateHp);
    listen(changeOf(&Attributes::hp_max), &RolePanel::updateHp);
    listen(changeOf(&Attributes::role_lev), &RolePanel::updateLevel);
    listen(changeOf(&Attributes::role_fc), &RolePanel::updatePower);
    listen(changeOf(&Attributes::assets_gold), &RolePanel::updateGold);
    listen(changeOf(&Attributes::assets_gold_bind), &RolePanel::updateBindGold);
    listen(changeOf(&Attributes::assets_copper), &RolePanel::updateCopper);
    listen(changeOf(&Attributes::icon), &RolePanel::updateIcon);
    // Opening draws just the battle state and the menus. The other attributes wait for
    // `updateAttr` or for their first change.
    updateBattleState();
    initMenus();
}

void RolePanel::updateAttr() {
    updateBattleState();
    updateHp();
    updateLevel();
    updatePower();
    updateGold();
    updateCopper();
    updateBindGold();
    updateIcon();
}

void RolePanel::updateIcon() {
    util::Tools::setHeadIcon(vo().role_sex, vo().icon, image("roleIcon"), {.scale = kPortraitScale});
}

void RolePanel::updateHp() {
    // A maximum of 0, as before the data arrives, gives an empty bar instead of a division by
    // zero. The casts keep the fraction: 250 of 1000 is 0.25, so 25 percent.
    const double share = vo().hp_max > 0 ? static_cast<double>(vo().hp) / static_cast<double>(vo().hp_max) : 0;
    get<engine::LoadingBar>("hpBar").setPercent(share * 100);
}

void RolePanel::updateLevel() {
    setText("levelText", util::Tools::convertStepLev(vo().role_lev));
}

void RolePanel::updatePower() {
    nested<CommonPower>("power").setNum(vo().role_fc, {.growsRight = true});
}

void RolePanel::updateBattleState() {
    const auto mode = static_cast<PKModelType>(vo().pk_mod);
    // The number is cast unchecked, so one outside the known modes is caught here and the picture
    // stays. Otherwise the number itself names the image.
    if (mode < PKModelType::PEACE || mode > PKModelType::KILL_ALL) return;
    button("battleStateButton").loadCSpriteNormal(kMainSheet, fmt::format("battle_state_{}.png", vo().pk_mod));
}

void RolePanel::showAmount(std::string_view name, int64_t amount) {
    setText(name, amount < kShortenedFrom
                      ? std::to_string(amount)
                      : std::to_string(amount / kTenThousand) + config::lang[CommonTexts::kTenThousand]);
    engine::Node& label = node(name);
    // Only shrinks: a label 60 wide is scaled by 48 / 60 = 0.8, one 40 wide by 48 / 48 = 1. The
    // text has to be set first, since the width follows from it.
    label.setScale(kAmountWidth / std::max(label.getContentSize().width, kAmountWidth));
}

void RolePanel::updateGold() {
    const int64_t gold = std::max<int64_t>(vo().assets_gold, 0);
    // The first call has no earlier balance and compares the gold with itself, so the opening
    // balance is not reported as a gain. After that, 100 to 130 reports 30 gained, and 130 to 90
    // reports 40 spent.
    const int64_t before = std::exchange(_assets_gold, gold).value_or(gold);
    showAmount("number_1", gold);
    if (gold > before) SDKManager::instance->gainGameCoin(gold - before);
    if (gold < before) SDKManager::instance->consumeGameCoin(before - gold);
}

void RolePanel::updateBindGold() {
    const int64_t gold = std::max<int64_t>(vo().assets_gold_bind, 0);
    // As with the gold, the first call shows no rise.
    const int64_t before = std::exchange(_old_gold_bind, gold).value_or(gold);
    showAmount("number_2", gold);
    if (gold <= before) return;

    // Measured after `showAmount`, because the new amount can change the width. With the number at
    // x 200 and 40 wide, the rise starts at 244.
    const engine::Rect number = node("number_2").getBoundingBox();
    setText("number_2_add", fmt::format("+{}", gold - before));
    node("number_2_add").setPositionX(number.origin.x + number.size.width + kRiseGap);
    setVisible("number_2_add", true);
    // Runs once, to hide the rise after three seconds.
    addTimer(kRiseMs, &RolePanel::hideBindGoldRise);
}

void RolePanel::updateCopper() {
    showAmount("number_3", vo().assets_copper);
}

// The coins become children of the icon's parent, so every place is first converted to that node's
// coordinates. They remove themselves at the end of their flight.
void RolePanel::flyBindGold(const engine::Node& from, const engine::Node& via) {
    using namespace engine::action;
    const engine::Node& icon = node("Image_9");
    engine::Node& parent = *icon.getParent();
    // Gives the point at which the other node is anchored: in one 80 by 40 with its anchor in the
    // middle, that is (40, 20) before the conversion.
    const auto placeOf = [&](const engine::Node& other) {
        const engine::Size size = other.getContentSize();
        const Vec2 anchor = other.getAnchorPoint();
        return parent.convertToNodeSpace(other.convertToWorldSpace({size.width * anchor.x, size.height * anchor.y}));
    };
    // For a node anchored at its middle this is the lower left corner, from which the `gather`
    // offsets count.
    const Vec2 corner = placeOf(via) - via.getContentSize().center();

    for (const CoinPath& path : kCoinPaths) {
        // Each coin leaves at a random moment, and the second delay makes up the difference, so
        // all of them set off for the icon together. A wait of 450 ms gives 0.45 + 0.4 + 0.15 = 1
        // second, as does any other.
        const int waitMs = engine::Random::instance->between(kCoinMinWaitMs, kCoinMaxWaitMs);
        auto& coin = parent.add<engine::Sprite>("res/newui/common.csprite", "bindWing.png");
        coin.setPosition(placeOf(from) + path.start);
        coin.runAction(sequence(delay(waitMs / 1000.0), ease(engine::easing::sineIn, moveTo(0.4, corner + path.gather)),
                                delay((kCoinMaxWaitMs - waitMs) / 1000.0),
                                parallel(moveTo(0.8, icon.getPosition()), scaleTo(0.7, icon.getScale())),
                                removeSelf()));
    }
}

}  // namespace game
