/*
 * Keeps the table of game functions by atom, so that other code can open a function, find its
 * button or check its dot without knowing the feature. Registration objects fill the table: the
 * first for an atom makes the entry, with defaults for what it leaves unsaid, and later ones
 * replace single operations. Lookups use binary search, so the table has to stay sorted by atom.
 * faults() reports atoms registered twice or unknown to the function tables.
 */
#include "game/funcOpen/FuncOpenConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/FunOpenData.h"
#include "engine/base/Log.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonCtrl.h"
#include "game/funcOpen/FuncOpenTexts.h"
#include "game/jump/JumpManager.h"

namespace game {
namespace {

// The search for the lowest tab index starts here, so a tab with index 99 or more is never chosen.
constexpr int kNoTabIndex = 99;

const sys::FunctionOpenerRegistration kFunctionOpener(&FuncOpenConfig::open);

// Built on first use, so a registration that runs during static initialisation finds it ready
// whatever the order of the source files. As that happens inside the registration's constructor,
// the table also outlives a static registration.
std::vector<FuncOpenEntry>& table() {
    static std::vector<FuncOpenEntry> entries;
    return entries;
}

struct Registrations {
    int live = 0;
    /// The registration that made the entry, which lasts as long as it.
    const FuncOpenRegistration* maker = nullptr;
};

// The keys are views and entries are never removed, so an atom's characters have to live as long
// as the program, as those of a literal do.
std::map<std::string_view, Registrations>& registrations() {
    static std::map<std::string_view, Registrations> byAtom;
    return byAtom;
}

// The pointer holds only until an entry is next inserted or erased, since the vector may then move
// its elements.
FuncOpenEntry* findEntry(std::string_view atom) {
    const auto found = std::ranges::lower_bound(table(), atom, {}, &FuncOpenEntry::atom);
    return found == table().end() || found->atom != atom ? nullptr : &*found;
}

// orMenuButton matters only for MenuOrSwitch; the other kinds ignore it.
engine::Node* lookUpButton(FuncButton button, std::string_view atom, bool orMenuButton) {
    const std::string_view shown = FuncOpenConfig::buttonAtomOf(atom);
    switch (button) {
        case FuncButton::Fixed: return Hud::getButton(HudSlot::Fixed, shown);
        case FuncButton::Preview: return Hud::getButton(HudSlot::NewPanel, shown);
        case FuncButton::Rows: return Hud::getButton(HudSlot::ActivityPanel, shown);
        case FuncButton::Menu: return Hud::getButton(HudSlot::BasicPanel, shown);
        case FuncButton::MenuOrSwitch: return Hud::getButton(HudSlot::BasicPanel, shown, orMenuButton);
        case FuncButton::None: break;
    }
    return nullptr;
}

/// What a function does that its feature leaves unsaid. One with neither a window nor a tab tells the player that it
/// opens soon.
FuncOpenEntry makeEntry(std::string_view atom, const FuncOperations& given) {
    FuncOpenEntry entry;
    // Copies just the operations part of the entry; the atom is set separately on the next line.
    static_cast<FuncOperations&>(entry) = given;
    entry.atom = atom;
    if (!entry.openView) {
        // From here on openView is never empty, which lets FuncOpenConfig::open call it unchecked.
        // A tab opens its container; without one the player gets the notice.
        entry.openView = [atom, tab = given.tab](const Value& param) {
            if (!tab.empty()) return CommonCtrl::instance->openContainer(tab, param);
            engine::logInfo("the function {} opens no window yet", atom);
            showNotice(FuncOpenTexts::kComingSoon);
        };
    }
    if (given.hasTabDots && !entry.checkRedPoint)
        entry.checkRedPoint = [atom] { CommonCtrl::instance->updatePop(atom); };
    if (!entry.getButton && given.button != FuncButton::None) {
        entry.getButton = [atom, button = given.button](bool flag) { return lookUpButton(button, atom, flag); };
    }
    return entry;
}

/// Whether an unlock, button, container, pop-up or jump of the function tables names the atom.
bool isKnownAtom(std::string_view atom) {
    // Three of the tables are keyed by atom and cost one lookup each; the jumps and pop-ups keep
    // it inside their rows and have to be searched through.
    const config::FunOpenTables& tables = config::FunOpenData;
    const std::string key(atom);
    if (tables.DATA1.find(key) || tables.DATA7.find(key) || tables.DATA5.find(key)) return true;
    for (const auto& [id, jump] : tables.DATA3) {
        if (jump.atom == atom) return true;
    }
    for (const auto& [unlock, popUps] : tables.DATA2) {
        for (const auto& [id, popUp] : popUps) {
            if (popUp.atom == atom) return true;
        }
    }
    return false;
}

}  // namespace

FuncOpenRegistration::FuncOpenRegistration(std::string_view atom, FuncOperations operations) : _atom(atom) {
    // A reference into a map stays valid while other atoms are added.
    Registrations& made = registrations()[atom];
    ++made.live;
    FuncOpenEntry* entry = findEntry(atom);
    if (!entry) {
        // Inserting at the lower bound keeps the order that findEntry needs.
        const auto place = std::ranges::lower_bound(table(), atom, {}, &FuncOpenEntry::atom);
        table().insert(place, makeEntry(atom, operations));
        made.maker = this;
        return;
    }
    // A later registration replaces only the operations that it brings; its tab, button kind and
    // dot flag are not taken over. So a feature can add its power to an entry that another one
    // made, without losing that entry's window.
    if (operations.openView) entry->openView = std::move(operations.openView);
    if (operations.checkRedPoint) entry->checkRedPoint = std::move(operations.checkRedPoint);
    if (operations.getAllPower) entry->getAllPower = std::move(operations.getAllPower);
    if (operations.getButton) entry->getButton = std::move(operations.getButton);
}

FuncOpenRegistration::~FuncOpenRegistration() {
    Registrations& made = registrations()[_atom];
    --made.live;
    // Only the end of the maker removes the entry, along with what others have added to it. The
    // end of another registration lowers the count and leaves its operations in place.
    if (made.maker != this) return;
    made.maker = nullptr;
    std::erase_if(table(), [this](const FuncOpenEntry& entry) { return entry.atom == _atom; });
}

std::span<const FuncOpenEntry> FuncOpenConfig::entries() {
    return table();
}

const FuncOpenEntry* FuncOpenConfig::find(std::string_view atom) {
    return findEntry(atom);
}

// An atom without an entry is passed over in silence.
void FuncOpenConfig::open(std::string_view atom, const Value& param) {
    if (const FuncOpenEntry* entry = find(atom)) entry->openView(param);
}

// Null may mean no entry, an entry without a way to find a button, or a button that the lookup did
// not find.
engine::Node* FuncOpenConfig::findButton(std::string_view atom, bool orMenuButton) {
    const FuncOpenEntry* entry = find(atom);
    return entry && entry->getButton ? entry->getButton(orMenuButton) : nullptr;
}

// Functions whose atom ends in "_c" share one button, so "x_c" leads to "fun_open_grown" while "x"
// keeps its own.
std::string_view FuncOpenConfig::buttonAtomOf(std::string_view atom) {
    return atom.ends_with("_c") ? "fun_open_grown" : atom;
}

std::optional<std::string> FuncOpenConfig::firstRedTab(const PopList& popList) {
    std::optional<std::string> first;
    int lowest = kNoTabIndex;
    for (const auto& [tab, hasDot] : popList) {
        const config::TabRow* row = config::FunOpenData.DATA4.find(tab);
        // Tabs without a dot or without a row in the table are passed over. Of equal indexes the
        // first in the list wins: dots on tabs with indexes 7, 3 and 3 give the earlier of the two
        // with 3.
        if (!hasDot || !row || row->index >= lowest) continue;
        lowest = row->index;
        first = tab;
    }
    return first;
}

std::vector<std::string> FuncOpenConfig::faults() {
    std::vector<std::string> found;
    for (const auto& [atom, made] : registrations()) {
        // Counts only the registrations alive now, so one that ended before another began is not
        // reported.
        if (made.live > 1) found.push_back(fmt::format("{} is registered {} times", atom, made.live));
    }
    for (const FuncOpenEntry& entry : table()) {
        if (!isKnownAtom(entry.atom)) found.push_back(fmt::format("{} is not a function of the tables", entry.atom));
    }
    return found;
}

}  // namespace game
