/*
 * Runs the forge: it sends the equipment requests, passes the replies to the tab pages, and works
 * out which tabs deserve a dot. `getView` makes a page and keeps it in `_tabs`, where the replies,
 * the dots and the guide look it up by tab name. `checkPop` computes a tab's dots from the bag and
 * the tables, and leaves the result in `popList` for the menu icon. Runes take a path of their
 * own: an arriving item that beats its slot raises a prompt, which is judged again by the same
 * rule before it counts as stale.
 */
#include "game/equip/EquipCtrl.h"

#include <stdexcept>

#include "data/cfg/CombineData.h"
#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/ItemData.h"
#include "engine/base/Log.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/BagEvent.h"
#include "game/base/Hud.h"
#include "game/common/CommonCtrl.h"
#include "game/equip/EquipExchangeView.h"
#include "game/equip/ForgeEvent.h"
#include "game/equip/ForgeTab.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/HudRegistration.h"
#include "game/notice/NoticeHooks.h"
#include "game/notice/NoticeTipCtrl.h"
#include "game/scene/SceneEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "util/tools/Attributes.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

const sys::ModuleRegistration<EquipCtrl> kModule("equip");
const NoticeTipActionRegistration kRunePrompt({PromptType::FUWEN},
                                              {.go =
                                                   [](const NoticeTipCommand& command, std::string_view) {
                                                       const auto& rune = std::get<PromptRune>(command.info);
                                                       // `rune.type` carries the slot within the piece, as
                                                       // `onItemUpdateCallback` filled it in, and `rune.id`
                                                       // the copy in the bag.
                                                       EquipCtrl::instance->sendPutFuWen(rune.pos, rune.type, rune.id);
                                                   },
                                               .isStale =
                                                   [](const NoticeTipCommand& command) {
                                                       // A command that carries no rune is never stale by
                                                       // this test, whereas `go` expects one and throws
                                                       // without it.
                                                       const PromptRune* rune = std::get_if<PromptRune>(&command.info);
                                                       return rune && !EquipCtrl::instance->isRuneStillBetter(rune->id);
                                                   }});
const TabHostRegistration<EquipCtrl> kTabs("EquipCtrl");

constexpr std::string_view kStrengthTab = "EquipStrength";
constexpr std::string_view kUpgradeTab = "EquipUpgrade";
constexpr std::string_view kQualityTab = "EquipQuality";
constexpr std::string_view kSyntheticTab = "EquipSynthetic";
constexpr std::string_view kSmeltTab = "EquipSmelt";
constexpr std::string_view kStoneTab = "EquipStone";
constexpr std::string_view kJingLianTab = "EquipJingLian";

const FuncOpenRegistration kEntry("fun_open_equip",
                                  {.button = FuncButton::MenuOrSwitch,
                                   .hasTabDots = true,
                                   .openView =
                                       [](const Value& tab) {
                                           // A value that is not text, such as the empty one from
                                           // the menu icon below, opens the quality tab.
                                           CommonCtrl::instance->openContainer(tab.isText() ? tab.asText()
                                                                                            : std::string(kQualityTab));
                                       },
                                   .getAllPower =
                                       [](const Value& tab) {
                                           // An empty name matches none of the tabs that
                                           // `getAllPower` counts, so it gives 0.
                                           return EquipCtrl::instance->getAllPower(tab.isText() ? tab.asText() : "");
                                       }});

/// From the function menu, the forge opens at its first dotted tab.
const HudActionRegistration kForgeMenuIcon(HudSlot::BasicPanel, "fun_open_equip", [] {
    // Reads what the latest `checkPop` calls left in `popList`; nothing is computed again on the
    // click.
    const auto tab = FuncOpenConfig::firstRedTab(EquipCtrl::instance->popList);
    FuncOpenConfig::open("fun_open_equip", tab ? Value(*tab) : Value());
});

/// The smelt tab offers itself once the bag holds so many appearance pieces that are bound or below colour 5.
constexpr int kSmeltDotCount = 5;
constexpr int kSmeltKeptColor = 5;
constexpr int kGemGroup = 7;

// What a dot on the gem tab stands for: an empty socket that a gem fits, a better gem in the bag,
// or an inlaid gem that can be raised.
enum GemCode { kCanInlay = 1, kHasBetter = 2, kCanRaise = 3 };

const BagModel& bag() {
    return BagCtrl::instance->model();
}

int64_t roleCopper() {
    return MainRoleVo::instance ? MainRoleVo::instance->assets_copper : 0;
}

/// A cost list's first entry, which is all that the forge pays; none for an empty list.
const config::ItemAmount* firstCost(const config::Losses& loss) {
    return loss.empty() ? nullptr : &loss.front();
}

// An empty cost list counts as paid for. Costs after the first are not looked at.
bool holdsFirstCost(const config::Losses& loss) {
    const config::ItemAmount* cost = firstCost(loss);
    return !cost || util::Tools::isEnough(*cost);
}

}  // namespace

// Whether the held gems can raise an inlaid one by a stage. That takes `consumed` gems of its
// stage, and the inlaid one is the first of them, so `consumed` - 1 more must come from the bag,
// in lower stages too. For stage 2 with 3 consumed the need is 9 * 2 = 18 units: three gems of
// stage 0 give 3 and five of stage 1 give the other 15, so it can be raised.
bool canUpgradeGem(int stage, int64_t consumed, const std::map<int, int64_t>& held) {
    if (stage >= EquipModel::kStoneMaxLev || consumed < 1) return false;
    // Counted in gems of no stage: one of stage s is worth consumed^s of them. The table's figures stay far below the
    // cap; a bag's count comes from the server, so it is compared by division and never multiplied beyond the need.
    constexpr int64_t kCap = int64_t{1} << 61;
    // Stops at the cap instead of overflowing; the division tests the product before it is formed.
    // It expects factors that are not negative.
    const auto times = [](int64_t a, int64_t b) { return a != 0 && b > kCap / a ? kCap : a * b; };
    const auto units = [&](int s) {
        int64_t unit = 1;
        for (int i = 0; i < s; ++i) unit = times(unit, consumed);
        return unit;
    };
    const int64_t need = times(units(stage), consumed - 1);
    int64_t have = 0;
    for (const auto& [heldStage, count] : held) {
        if (have >= need) break;
        // Gems above the inlaid stage are not broken down for it, and a count of 0 or less adds
        // nothing.
        if (heldStage > stage || heldStage < 0 || count <= 0) continue;
        const int64_t unit = units(heldStage);
        const int64_t missing = need - have;
        // The division rounds up: 7 units missing at 3 a gem ask for 3 gems. When the test fails,
        // `unit * count` is less than what is missing, so the product below cannot overflow.
        if (count >= (missing + unit - 1) / unit) return true;
        have += unit * count;
    }
    // Still decides the case where nothing is needed, as with 1 consumed, even when no gem is
    // held.
    return have >= need;
}

// The events and replies are hooked up first, then the gem costs are indexed once, as
// `checkIsCanUpgrade` needs them.
void EquipCtrl::init() {
    listen(SceneEvent::ENTER_SCENE, &EquipCtrl::initCfg);
    listen(BagEvent::ITEM_ARRIVED, &EquipCtrl::onItemUpdateCallback);
    registerGameNetCallback(&EquipCtrl::onStrengthResult);
    registerGameNetCallback(&EquipCtrl::onQualityResult);
    registerGameNetCallback(&EquipCtrl::onUpgradeResult);
    registerGameNetCallback(&EquipCtrl::onSyntheticResult);
    registerGameNetCallback(&EquipCtrl::onSmeltResult);
    registerGameNetCallback(&EquipCtrl::onStonePutOnResult);
    registerGameNetCallback(&EquipCtrl::onStoneUnloadResult);
    registerGameNetCallback(&EquipCtrl::onStoneUpgradeResult);
    registerGameNetCallback(&EquipCtrl::onJingLianResult);
    registerGameNetCallback(&EquipCtrl::putFuWenResult);

    // Keyed by the material and not by the product, so that an inlaid gem's own id finds how many
    // of its kind one synthesis takes. If several recipes begin with the same material, the last
    // one read counts.
    for (const auto& [id, recipe] : config::CombineData.synthetic) {
        if (const config::ItemAmount* material = firstCost(recipe.loss))
            _stoneLossList[material->base_id] = material->num;
    }
}

// The container's tabs

TabPage& EquipCtrl::getView(std::string_view tab) {
    // An unknown name throws instead of giving an empty page. Making a tab again puts the new page
    // in place of the old one under that name.
    const ForgeTabMaker* maker = sys::Registry<ForgeTabMaker>::findLatest(tab);
    if (!maker) throw std::invalid_argument(fmt::format("The forge has no tab {}", tab));
    ForgeTab& page = maker->make(*this);
    _tabs[std::string(tab)] = page;
    return page;
}

// For what only matters to a page on show; `madeTab` also gives one that has been made but is
// closed.
ForgeTab* EquipCtrl::openTab(std::string_view tab) {
    ForgeTab* page = madeTab(tab);
    return page && page->isOpen() ? page : nullptr;
}

ForgeTab* EquipCtrl::madeTab(std::string_view tab) {
    const auto made = _tabs.find(tab);
    return made == _tabs.end() ? nullptr : made->second.get();
}

// Works out a tab's dots and spreads them: to its page if that is open, to `popList`, and to the
// listeners of the event. `popList` is written before the event fires, so a listener that reads it
// finds the new state.
std::optional<bool> EquipCtrl::checkPop(std::string_view tab) {
    const ForgeDots dots = computePop(tab);
    const bool result = !dots.empty();
    if (ForgeTab* page = openTab(tab)) page->updatePop(dots);
    popList[std::string(tab)] = result;
    sys::fire(MainEvent::SET_STRONG_LIST, StrongEntry{.type = std::string(tab), .value = "", .showBtn = result});
    return result;
}

// The keys depend on the tab: recipe ids for synthesis, a single 1 for smelting, equipment
// positions for the rest. A tab that has no rule here gets no dots.
ForgeDots EquipCtrl::computePop(std::string_view tab) const {
    ForgeDots dots;
    if (tab == kStoneTab) return gemDots();
    if (tab == kSyntheticTab) {
        for (const auto& [id, recipe] : config::CombineData.synthetic) {
            const config::ItemAmount* material = firstCost(recipe.loss);
            const config::ItemRow* row = material ? config::ItemData.DATA1.find(material->base_id) : nullptr;
            // Recipes that use up gems raise no dot on this tab, and neither does one whose
            // material has no item row.
            if (row && row->group != kGemGroup && util::Tools::isEnough(*material)) dots[id] = 1;
        }
        return dots;
    }
    if (tab == kSmeltTab) {
        const auto pieces = bag().getCanSmeltList(config::ITEMTYPE_EXTERIOR);
        const auto counted = std::ranges::count_if(
            pieces, [](const ItemRecord& piece) { return piece.bind == 1 || piece.color < kSmeltKeptColor; });
        if (counted >= kSmeltDotCount) dots[1] = 1;
        return dots;
    }
    for (const auto& [pos, piece] : bag().getEquipList()) {
        bool dot = false;
        if (tab == kStrengthTab) {
            // A piece at strength 4 is judged by row 5: the row must exist, its required level
            // must not exceed the piece's, and the first cost is compared with the role's copper.
            // At the top level there is no next row and so no dot.
            const auto* next = config::EqmSmelterData.DATA1.find(piece.strength_lev + 1);
            const config::ItemAmount* cost = next ? firstCost(next->loss) : nullptr;
            dot = next && next->require <= piece.equip_lev && roleCopper() >= (cost ? cost->num : 0);
        } else if (tab == kUpgradeTab) {
            // The upgrade row depends on both the position and the next level; no row means that
            // the piece can go no further.
            const auto* next = EquipModel::getUpgradeCfg(pos, piece.upGradeLev + 1);
            dot = next && holdsFirstCost(next->loss);
        } else if (tab == kQualityTab) {
            // Found by the item itself and not by a level, so a piece without such a row cannot be
            // raised in quality.
            const auto* raise = EquipModel::getQualityCfg(piece.base_id);
            dot = raise && raise->require <= piece.equip_lev && holdsFirstCost(raise->loss);
        }
        if (dot) dots[pos] = 1;
    }
    return dots;
}

// Gives each piece at most one code. Sockets are tried in rising order and a later one overwrites
// an earlier one, so the code tells of the last socket that has something to offer.
ForgeDots EquipCtrl::gemDots() const {
    ForgeDots dots;
    for (const auto& [pos, piece] : bag().getEquipList()) {
        for (int socket = 1; socket <= config::kSocketCount; ++socket) {
            // Sockets count from 1 and each takes its own gem type, one above the type of the
            // socket before; `stone_pos` counts from 0, hence the - 1 below.
            const int gemType = EquipModel::kFirstGemType + socket;
            // A socket that the piece's level has not opened yet raises no dot, whatever the bag
            // holds.
            if (EquipModel::getStoneOpenNeedLev(gemType, socket) > piece.equip_lev) continue;
            const int inlaid = piece.stone_pos[static_cast<size_t>(socket - 1)];
            if (inlaid != 0) {
                const config::ItemRow* gem = config::ItemData.DATA1.find(inlaid);
                // Raising is tried before swapping, so a socket that allows both shows as one to
                // raise.
                if (checkIsCanUpgrade(gem)) {
                    dots[pos] = kCanRaise;
                } else if (gem && bag().IsHaveBetterItem(gemType, gem)) {
                    dots[pos] = kHasBetter;
                }
            } else if (bag().IsHaveItem(gemType)) {
                dots[pos] = kCanInlay;
            }
        }
    }
    return dots;
}

// Sums what one tab's work adds over all worn pieces: the strength bonus for the position, the
// upgrade row's attributes, or for quality the attributes of the pieces' own rows. Pieces at level
// 0 add nothing for the first two, and other tabs give 0.
int64_t EquipCtrl::getAllPower(std::string_view tab) const {
    int64_t power = 0;
    for (const auto& [pos, piece] : bag().getEquipList()) {
        if (tab == kStrengthTab && piece.strength_lev > 0) {
            const auto* level = config::EqmSmelterData.DATA1.find(piece.strength_lev);
            const config::Attrs* bonus = level ? level->findBonus(pos) : nullptr;
            if (bonus) power += util::Tools::calcPower(*bonus);
        } else if (tab == kUpgradeTab && piece.upGradeLev > 0) {
            if (const auto* row = EquipModel::getUpgradeCfg(pos, piece.upGradeLev)) {
                power += util::Tools::calcPower(row->attr);
            }
        } else if (tab == kQualityTab) {
            power += util::Tools::calcPower(piece.row().attr);
        }
    }
    return power;
}

// Requests

void EquipCtrl::sendStrengthReq(int pos) {
    sendGameNetProto(proto::P16100{.pos = proto::fit(pos)});
}

void EquipCtrl::sendnQualityReq(int pos) {
    sendGameNetProto(proto::P16102{.pos = proto::fit(pos)});
}

void EquipCtrl::sendUpgradeReq(int pos) {
    sendGameNetProto(proto::P16104{.pos = proto::fit(pos)});
}

void EquipCtrl::sendSyntheticReq(int id, int num) {
    sendGameNetProto(proto::P16106{.id = proto::fit(id), .num = proto::fit(num)});
}

void EquipCtrl::sendnSmeltReq(const std::vector<uint32_t>& ids) {
    proto::P16108 request;
    for (const uint32_t id : ids) request.items.push_back({id});
    sendGameNetProto(request);
}

// The socket travels in the message's `type` field, as it does when a gem is taken out or raised.
void EquipCtrl::sendnStonePutOnReq(int pos, int socket, uint32_t id) {
    sendGameNetProto(proto::P16110{.pos = proto::fit(pos), .type = proto::fit(socket), .id = id});
}

void EquipCtrl::sendnStoneUnloadReq(int pos, int socket) {
    sendGameNetProto(proto::P16112{.pos = proto::fit(pos), .type = proto::fit(socket)});
}

void EquipCtrl::sendnStoneUpgradeReq(int pos, int socket) {
    sendGameNetProto(proto::P16114{.pos = proto::fit(pos), .type = proto::fit(socket)});
}

void EquipCtrl::sendnJingLian(int pos) {
    sendGameNetProto(proto::P16116{.pos = proto::fit(pos)});
}

void EquipCtrl::sendPutFuWen(int pos, int type, uint32_t id) {
    sendGameNetProto(proto::P16118{.pos = proto::fit(pos), .type = proto::fit(type), .id = id});
    // Tells listeners that the request is out, before any answer; the answer itself is announced
    // by `putFuWenResult`.
    sys::fire(ForgeEvent::PUT_FUWEN_SENT, pos);
}

// Replies: each goes to the tab that asked; the strengthen and smelt pages hear theirs only while open

void EquipCtrl::onStrengthResult(const proto::U16101& result) {
    if (ForgeTab* page = openTab(kStrengthTab)) page->strengthResult(result);
}

void EquipCtrl::onQualityResult(const proto::U16103& result) {
    if (ForgeTab* page = madeTab(kQualityTab)) page->qualityResult(result);
}

void EquipCtrl::onUpgradeResult(const proto::U16105& result) {
    if (ForgeTab* page = madeTab(kUpgradeTab)) page->upgradeResult(result);
}

void EquipCtrl::onSmeltResult(const proto::U16109&) {
    if (ForgeTab* page = openTab(kSmeltTab)) page->smeltResult();
}

void EquipCtrl::onStonePutOnResult(const proto::U16111&) {
    if (ForgeTab* page = madeTab(kStoneTab)) page->stonePutOnResult();
}

void EquipCtrl::onStoneUnloadResult(const proto::U16113&) {
    if (ForgeTab* page = madeTab(kStoneTab)) page->stoneUnloadResult();
}

void EquipCtrl::onStoneUpgradeResult(const proto::U16115&) {
    if (ForgeTab* page = madeTab(kStoneTab)) page->stoneUpgradeResult();
}

void EquipCtrl::onJingLianResult(const proto::U16117& result) {
    if (ForgeTab* page = madeTab(kJingLianTab)) page->jingLianResult(result);
}

// Unlike the other replies this one goes out as an event, so no forge page has to exist for it to
// be heard.
void EquipCtrl::putFuWenResult(const proto::U16119& result) {
    sys::fire(ForgeEvent::UPDATE_FUWEN_DATA, result);
}

// Gems, tiers and runes

bool EquipCtrl::checkIsCanUpgrade(const config::ItemRow* gem) const {
    if (!gem) return false;
    // A gem that no synthesis recipe takes as its first material is not in the list and cannot be
    // raised.
    const auto consumed = _stoneLossList.find(gem->base_id);
    if (consumed == _stoneLossList.end()) return false;
    const int stage = gem->stage.value_or(0);
    std::map<int, int64_t> held;
    for (const ItemRecord& each : bag().getItemsByType(gem->type, stage)) {
        // Stacks of one stage are added up, so 4 and 3 count as 7. A gem without a stage counts as
        // stage 0, as the inlaid one does above.
        held[each.row().stage.value_or(0)] += each.quantity;
    }
    return canUpgradeGem(stage, consumed->second, held);
}

namespace {

struct RunePlace {
    int pos;
    int slot;
};

/// Where a rune of the bag goes, when it is worth more there than what the slot holds.
std::optional<RunePlace> betterPlaceOf(const ItemRecord& item) {
    const config::ItemRow* row = config::ItemData.DATA1.find(item.base_id);
    if (!row || row->group != config::ITEMTYPE_FUWEN || item.exattr.empty()) return {};
    // A type that belongs to no position becomes 0, which the next line treats like a position
    // where nothing is worn.
    const int pos = BagModel::getEquipPosByType(row->type).value_or(0);
    const EquipRecord* piece = pos > 0 ? bag().getEquipByPos(pos) : nullptr;
    if (!piece) return {};
    const int slot = BagModel::getFuwenIdxByType(row->type);
    const std::optional<int> opensAt = BagModel::getFuWenOpenLev(pos, slot);
    const int step = MainRoleVo::instance ? util::Tools::convertStep(MainRoleVo::instance->role_lev) : 0;
    // The slot opens by the role's step, not by its plain level. Without a role the step is 0, so
    // only slots that open at 0 or below pass.
    if (!opensAt || *opensAt > step) return {};

    const int64_t power = getAttrPower(item.exattr.front());
    // An empty slot takes any rune that got this far. A filled one must be beaten outright: 120
    // against 120 is no improvement, so equal runes do not prompt. Only the first entry of
    // `exattr` is weighed.
    if (const auto inlaid = piece->fwList.find(slot);
        inlaid != piece->fwList.end() && getAttrPower(inlaid->second.attr) >= power) {
        return {};
    }
    return RunePlace{pos, slot};
}

}  // namespace

void EquipCtrl::onItemUpdateCallback(const ItemRecord& item) {
    const std::optional<RunePlace> place = betterPlaceOf(item);
    if (!place) return;
    // Keeps both ids: the base id says what kind of rune it is, and the copy's id is what the
    // request and the later staleness check go by.
    NoticeTipCtrl::instance->addCommandQueue(
        {.type = PromptType::FUWEN,
         .value = item.base_id,
         .info = PromptRune{.base_id = item.base_id, .pos = place->pos, .type = place->slot, .id = item.id}});
}

// Looks the copy up again and repeats the whole test, so the prompt lapses when the rune has left
// the bag, the piece is off, or the slot now holds one as good.
bool EquipCtrl::isRuneStillBetter(uint32_t copyId) const {
    const ItemRecord* copy = bag().getItemById(copyId);
    return copy && betterPlaceOf(*copy).has_value();
}

// Fills the exchange lists on the first scene entry, with the role's level at that moment; later
// entries leave them as they are. Without a role the level is 0.
void EquipCtrl::initCfg(bool firstEntry) {
    if (!firstEntry) return;
    specialShopList.clear();
    const int64_t level = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
    for (const auto& [group, rows] : config::ShopData.special) {
        // Taken before the filter, so a group whose rows all ask for a higher level is still
        // listed, but empty.
        auto& tabs = specialShopList[group];
        for (const config::ShopExchangeRow& row : rows) {
            if (row.limit_lev <= level) tabs[row.index].push_back(row);
        }
    }
}

void EquipCtrl::showExchangeView(int itemGroup) {
    view<EquipExchangeView>().open(itemGroup);
}

// The guide's targets

engine::Node* EquipCtrl::nodeOf(std::string_view tab, std::string_view name) {
    const auto made = _tabs.find(tab);
    ForgeTab* page = made == _tabs.end() ? nullptr : made->second.get();
    return page ? page->getNodeByName(name) : nullptr;
}

engine::Node* EquipCtrl::getStrengthNode(std::string_view name) {
    return nodeOf(kStrengthTab, name);
}

engine::Node* EquipCtrl::getQuailtyNode(std::string_view name) {
    return nodeOf(kQualityTab, name);
}

engine::Node* EquipCtrl::getUpgradeNode(std::string_view name) {
    return nodeOf(kUpgradeTab, name);
}

}  // namespace game
