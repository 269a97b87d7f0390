// What a feature gives to have a tab in the container: its controller is a `TabHost`, and the tab's view a `TabPage`.
// `FunOpenData` says which tabs a controller supplies.
//
//     class RankCtrl final : public BaseCtrl<RankCtrl>, public TabHost {
//         TabPage& getView(std::string_view) override { return *_view; }
//         std::optional<bool> checkPop(std::string_view) override { return _model.canWorship(); }
//     };
//     const TabHostRegistration<RankCtrl> kTabs("RankCtrl");
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <string_view>

#include "sys/Registry.h"

namespace game {

class TabPage;

class TabHost {
public:
    /// The tab's page, which stays the feature's own. The container opens and closes it.
    virtual TabPage& getView(std::string_view tab) = 0;
    /// Whether `getView` has a page for the tab yet; one whose feature has not come is left out like a missing host.
    virtual bool hasView(std::string_view /*tab*/) const { return true; }

    /// Works the tab's red dot out anew, and shows it.
    std::optional<bool> updatePop(std::string_view tab);
    /// The last result.
    bool hasPop(std::string_view tab) const { return _popList.contains(tab); }

    /// By the name that the table gives its class; null when nobody has registered that.
    static TabHost* find(std::string_view name);

protected:
    ~TabHost() = default;

    /// Whether the tab has something to collect or do; none leaves its dot as it is.
    virtual std::optional<bool> checkPop(std::string_view /*tab*/) { return std::nullopt; }
    /// For a result that is known without being asked for.
    void setPop(std::string_view tab, bool show);

private:
    std::set<std::string, std::less<>> _popList;
};

struct TabHostEntry {
    std::string_view key;  ///< The name that the table gives the class.
    TabHost* (*instance)() = nullptr;
};

/// The first registration of a name counts.
template <class Ctrl>
struct TabHostRegistration : sys::Registration<TabHostEntry> {
    explicit TabHostRegistration(std::string_view name, std::source_location where = std::source_location::current())
        : Registration(TabHostEntry{name, []() -> TabHost* { return Ctrl::instance.get(); }}, where) {}
};

}  // namespace game
