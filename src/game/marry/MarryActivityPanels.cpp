#include "game/marry/MarryActivityPanels.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, 4> kActivities{"gouliang", "fuben", "child", "toy"};

}  // namespace

void MarryActivityPanels::add(std::string_view key, Maker maker, std::string_view sheet) {
    entries().insert_or_assign(std::string(key), Entry{maker, std::string(sheet)});
}

void MarryActivityPanels::remove(std::string_view key) {
    if (const auto entry = entries().find(key); entry != entries().end()) entries().erase(entry);
}

engine::Owned<UITemplate> MarryActivityPanels::make(std::string_view key) {
    const auto entry = entries().find(key);
    return entry == entries().end() ? nullptr : entry->second.maker();
}

std::vector<std::string> MarryActivityPanels::sheets() {
    std::vector<std::string> sheets;
    for (const auto& [key, entry] : entries()) {
        if (!entry.sheet.empty() && std::ranges::count(sheets, entry.sheet) == 0) sheets.push_back(entry.sheet);
    }
    return sheets;
}

bool MarryActivityPanels::isActivity(std::string_view key) {
    return std::ranges::count(kActivities, key) > 0;
}

std::map<std::string, MarryActivityPanels::Entry, std::less<>>& MarryActivityPanels::entries() {
    static std::map<std::string, Entry, std::less<>> registered;
    return registered;
}

}  // namespace game
