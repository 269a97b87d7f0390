// The one dispatcher of the result screens that close a fight, a dungeon or a stretch of time away. Each screen
// registers from its own folder by its view type; the controller makes every registered screen once, opens the one
// that a record names (on `SettlementEvent::OPEN_SETTLEMENT_VIEW` or a call), and closes them all on
// `SettlementEvent::CLOSE_SETTLEMENT_VIEW`.
//
//     const SettlementViewRegistration<SettlementPataView> kView(SettlementType::pata);
#pragma once

#include <any>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "data/cfg/Records.h"
#include "game/base/BaseCtrl.h"
#include "sys/Registry.h"

namespace game {

class BaseView;

/// The result screens by view type, as the modes that end name them. A type that one folder both fires and shows may
/// stand beside its screen, in this namespace, as the dungeon kinds' types do; one that a folder fires for another
/// folder's screen stands here.
namespace SettlementType {
inline constexpr int fail = 0;
inline constexpr int shareBoss = 4;
inline constexpr int convoy = 5;
inline constexpr int pantao = 6;
inline constexpr int treasure = 7;
inline constexpr int mammon = 9;
inline constexpr int monopoly = 10;
/// The board game's screen under another caption.
inline constexpr int outLineHook = 11;
inline constexpr int hook = 13;
inline constexpr int xunBao = 15;
inline constexpr int operateActXunBao = 16;
inline constexpr int ladder = 17;
inline constexpr int turnTable = 18;
}  // namespace SettlementType

/// What a mode hands to its result screen.
struct SettlementRecord {
    int viewType = -1;   ///< Which screen; a type without one opens nothing.
    config::Gains list;  ///< The items won.
    std::any others;     ///< What the screen of that type reads besides the items, as its own struct.

    // Set by the dispatcher, which tells through them when a screen has shown and when it has gone.
    std::function<void()> openCallback;
    std::function<void()> closeCallback;
};

/// The items of a mode's reply as the screens show them; any entry with a base id, a bound mark and a quantity.
template <class Entry>
config::Gains settlementGains(const std::vector<Entry>& entries) {
    config::Gains gains;
    gains.reserve(entries.size());
    for (const Entry& entry : entries)
        gains.push_back({static_cast<int>(entry.base_id), entry.bind, static_cast<int64_t>(entry.quantity)});
    return gains;
}

class SettlementCtrl final : public BaseCtrl<SettlementCtrl> {
public:
    /// Makes the controller's one screen of a type and opens it with a record.
    using Maker = BaseView& (*)(SettlementCtrl&);
    using Opener = void (*)(SettlementCtrl&, SettlementRecord);

    /// Opens the screen of the record's type with the whole record. A screen that is loading takes the later record;
    /// one that is open goes on with the record it was opened with. `event` names the event that asked, if any.
    void openView(const std::string& event, SettlementRecord record);
    /// Closes every result screen that is open or still loading.
    void closeView(const std::string& event = {});
    /// Whether a screen has registered for the view type.
    bool hasView(int viewType) const { return _views.contains(viewType); }
    /// Every view type that a screen has registered for, in their order.
    std::vector<int> viewTypes() const;
    /// The screen of a view type; null for a type without one.
    const BaseView* screenOf(int viewType) const;
    /// Whether a result screen shows. Meanwhile the centre's notices and the quick-action prompt wait, which would
    /// stand over its buttons: `SettlementEvent::SHOWING_CHANGE` tells when this changes.
    static bool isShowing();

private:
    void init() override;

    struct Entry {
        BaseView* screen;
        Opener open;
    };
    /// Built once; the board game's screen stands under both of its types.
    std::map<int, Entry> _views;
};

/// Gives a view type its screen, which the dispatcher owns: `SettlementViewRegistration<SettlementFailView>
/// kView(SettlementType::fail);`. The screen takes the record as its open parameter.
struct SettlementScreen {
    int key;
    SettlementCtrl::Maker make;
    SettlementCtrl::Opener open;
};

/// The newest registration of a view type counts.
template <class View>
struct SettlementViewRegistration : sys::Registration<SettlementScreen> {
    explicit SettlementViewRegistration(int viewType, std::source_location where = std::source_location::current())
        : Registration(where, viewType, &makeView, &openView) {}

private:
    static BaseView& makeView(SettlementCtrl& ctrl) { return ctrl.view<View>(); }
    static void openView(SettlementCtrl& ctrl, SettlementRecord record) { ctrl.view<View>().open(std::move(record)); }
};

}  // namespace game
