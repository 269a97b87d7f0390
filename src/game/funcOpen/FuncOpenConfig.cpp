#include "game/funcOpen/FuncOpenConfig.h"

#include <algorithm>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "game/common/CommonCtrl.h"
#include "game/funcOpen/FuncOpenTexts.h"
#include "game/main/MainCtrl.h"
#include "game/main/MainView.h"
#include "game/notice/Notices.h"

namespace game {
namespace {

constexpr int ACT_YUANBAO_RETURN = 1200;
constexpr int kNoTabIndex = 99;

enum class Button {
    None,
    Fixed,
    Preview,
    Rows,
    Menu,
    MenuOrSwitch,  ///< As `Menu`, and the menu's own button can stand in for it.
    GoldPlanIcon,
};

struct Function {
    std::string_view atom;
    Button button;
    bool hasTabDots = false;    ///< Its red dot is that of its container's tabs.
    std::string_view tab = {};  ///< The container tab that it opens, if that is always the same.
};

constexpr Function kFunctions[] = {
    {"fun_open_role", Button::None},
    {"fun_open_vip", Button::Fixed},
    {"fun_open_tequan", Button::Fixed},
    {"fun_open_stronger", Button::Fixed},
    {"fun_open_charge", Button::Fixed},
    {"fun_open_friend", Button::MenuOrSwitch},
    {"fun_open_bag", Button::Fixed},
    {"fun_open_skill", Button::MenuOrSwitch},
    {"fun_open_guild", Button::Fixed},
    {"fun_open_equip", Button::MenuOrSwitch, true},
    {"fun_open_huanxing", Button::MenuOrSwitch, true, "FaBao"},
    {"fun_open_faqi", Button::MenuOrSwitch, true, "Fabao2"},
    {"fun_open_grown", Button::MenuOrSwitch},
    {"fun_open_steed_c", Button::MenuOrSwitch},
    {"fun_open_weapon_c", Button::MenuOrSwitch},
    {"fun_open_wing_c", Button::MenuOrSwitch},
    {"fun_open_pet_c", Button::MenuOrSwitch},
    {"fun_open_pet_weapon_c", Button::MenuOrSwitch},
    {"fun_open_pet_wing_c", Button::MenuOrSwitch},
    {"fun_open_dragon_soul_c", Button::MenuOrSwitch},
    {"fun_open_shop", Button::MenuOrSwitch},
    {"fun_open_market", Button::MenuOrSwitch},
    {"fun_open_mail", Button::Fixed},
    {"fun_open_fuben", Button::Rows, true},
    {"fun_open_welfare", Button::Rows},
    {"fun_open_pantao", Button::Rows},
    {"fun_open_battle", Button::Rows, true, "BattleArena"},
    {"fun_open_seven", Button::Rows},
    {"fun_open_rebirth", Button::Preview, true},
    {"fun_open_dig", Button::Fixed},
    {"fun_open_activeHall", Button::Rows, false, "ActiveHall"},
    {"fun_open_rank", Button::Menu, false, "Rank"},
    {"fun_open_monopoly", Button::Rows},
    {"fun_open_boss", Button::Preview, true, "RankBoss"},
    {"fun_open_multilefuben", Button::Rows, true, "MultiFuben"},
    {"fun_open_meiRen", Button::Menu},
    {"fun_open_setting", Button::Menu},
    {"fun_open_hongbao", Button::Fixed},
    {"fun_open_firstCharge", Button::Rows},
    {"fun_open_fuqi", Button::Fixed},
    {"fun_open_gold_plan", Button::GoldPlanIcon},
    {"fun_open_treasure", Button::Fixed},
    {"fun_open_operate_activity", Button::Rows},
    {"fun_open_operate_monster", Button::Rows},
    {"fun_open_token_awaken", Button::Rows},
    {"fun_open_fuwen", Button::Menu, true},
    {"fun_open_cross_srv", Button::Rows, true, "Asura"},
    {"fun_open_flower_rank", Button::Rows},
    {"fun_open_cross_feast", Button::None},
};

engine::Node* lookUpButton(const Function& function, bool orMenuButton) {
    const MainView* view = MainView::instance.get();
    if (!view) return nullptr;
    const std::string_view atom = FuncOpenConfig::buttonAtomOf(function.atom);
    switch (function.button) {
        case Button::Fixed: return view->getButton(HudSlot::Fixed, atom);
        case Button::Preview: return view->getButton(HudSlot::NewPanel, atom);
        case Button::Rows: return view->getButton(HudSlot::ActivityPanel, atom);
        case Button::Menu: return view->getButton(HudSlot::BasicPanel, atom);
        case Button::MenuOrSwitch: return view->getButton(HudSlot::BasicPanel, atom, orMenuButton);
        case Button::GoldPlanIcon: return MainCtrl::instance->getActBtn(ACT_YUANBAO_RETURN);
        case Button::None: break;
    }
    return nullptr;
}

FuncOpenEntry makeEntry(const Function& function) {
    FuncOpenEntry entry;
    entry.atom = function.atom;
    entry.openView = [&function](const Value& param) {
        if (!function.tab.empty()) return CommonCtrl::instance->openContainer(function.tab, param);
        notBuilt("the FuncOpenRegistration of " + std::string(function.atom));
        showNotice(FuncOpenTexts::kNotOpenYet);
    };
    if (function.hasTabDots) entry.checkRedPoint = [&function] { CommonCtrl::instance->updatePop(function.atom); };
    if (function.button != Button::None)
        entry.getButton = [&function](bool flag) { return lookUpButton(function, flag); };
    return entry;
}

std::vector<FuncOpenEntry>& table() {
    static std::vector<FuncOpenEntry> entries = [] {
        std::vector<FuncOpenEntry> made;
        for (const Function& function : kFunctions) made.push_back(makeEntry(function));
        return made;
    }();
    return entries;
}

FuncOpenEntry* findEntry(std::string_view atom) {
    const auto found = std::ranges::find(table(), atom, &FuncOpenEntry::atom);
    return found == table().end() ? nullptr : &*found;
}

}  // namespace

FuncOpenRegistration::FuncOpenRegistration(std::string_view atom, FuncOperations operations) {
    FuncOpenEntry* entry = findEntry(atom);
    if (!entry) engine::fail("{} is not a function", atom);
    if (operations.openView) entry->openView = std::move(operations.openView);
    if (operations.checkRedPoint) entry->checkRedPoint = std::move(operations.checkRedPoint);
    if (operations.getAllPower) entry->getAllPower = std::move(operations.getAllPower);
}

std::span<const FuncOpenEntry> FuncOpenConfig::entries() {
    return table();
}

const FuncOpenEntry* FuncOpenConfig::find(std::string_view atom) {
    return findEntry(atom);
}

void FuncOpenConfig::open(std::string_view atom, const Value& param) {
    if (const FuncOpenEntry* entry = find(atom)) entry->openView(param);
}

engine::Node* FuncOpenConfig::findButton(std::string_view atom, bool orMenuButton) {
    const FuncOpenEntry* entry = find(atom);
    return entry && entry->getButton ? entry->getButton(orMenuButton) : nullptr;
}

std::string_view FuncOpenConfig::buttonAtomOf(std::string_view atom) {
    return atom.ends_with("_c") ? "fun_open_grown" : atom;
}

std::optional<std::string> FuncOpenConfig::firstRedTab(const PopList& popList) {
    std::optional<std::string> first;
    int lowest = kNoTabIndex;
    for (const auto& [tab, hasDot] : popList) {
        const config::TabRow* row = config::FunOpenData.DATA4.find(tab);
        if (!hasDot || !row || row->index >= lowest) continue;
        lowest = row->index;
        first = tab;
    }
    return first;
}

}  // namespace game
