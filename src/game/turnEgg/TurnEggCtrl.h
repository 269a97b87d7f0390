// The smash-egg event: the player pays for one twist or ten of the egg machine, sees what each brought, and claims the
// milestone gifts as the twists made during the event add up. The events' controller hands on every record of the
// event; this one keeps the latest of each, sends the twists and the claims, and decides the event's red dot.
#pragma once

#include <optional>

#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"
#include "util/tools/TapGuard.h"

namespace game {

class TurnEggCtrl final : public BaseCtrl<TurnEggCtrl> {
public:
    /// The currency that a twist asks about before it pays: unbound yuanbao.
    static constexpr uint32_t kYuanbao = 1;
    static constexpr int kOnce = proto::P30818::kOnce;
    static constexpr int kTen = proto::P30818::kTen;

    // What the events' controller hands on -------------------------------------------------------------------------
    /// The event's milestones, prizes and prices; they replace those of any former egg event.
    void setCfg(const proto::U30858& config);
    /// The event's data: the twists made and the milestones claimed. An open window refreshes.
    void setData(const proto::U30804& record);
    /// A milestone has been claimed.
    void setList(const proto::U30821& claim);
    /// Opens the window unless it shows (it needs the event's description), or with `show` false closes it.
    void openView(bool show);
    /// Shows what a twist brought, unless the result view shows already, in which case the result is dropped.
    void openSuccessView(bool show, const proto::U30819& result);

    // What the screens ask -------------------------------------------------------------------------------------------
    /// Sends one twist (`kOnce`) or ten (`kTen`). A second request of the same kind within a moment of the first is
    /// taken for a double tap and dropped.
    void reqTurn(int type);
    /// Claims a milestone, with the same guard against a double tap.
    void reqGift(uint32_t id);
    /// Pays for a twist by the cost in force now: an item is paid at once; yuanbao after a question that the player
    /// can silence for the day, or, while they fall short, a notice and the recharge offer instead.
    void turn(int type);

    /// The twists made in this event.
    int64_t getTurnNum() const;
    /// The item price while the bag holds enough of it, bound and unbound together, else the currency price; none
    /// without a description or a price.
    std::optional<proto::ActItem> getOneCost() const;
    std::optional<proto::ActItem> getTenCost() const;
    std::optional<proto::ActItem> costOf(int type) const { return type == kTen ? getTenCost() : getOneCost(); }
    /// Whether the milestone has been claimed.
    bool has(uint32_t id) const;
    /// The red dot: a milestone reached and not claimed, or a twist that the bag's items pay for.
    bool can() const;
    /// Hands the red dot to the events' model, under the event of the data (or, before it, of the description).
    void checkRedPoint();

    const std::optional<proto::U30858>& getCfg() const { return _cfg; }
    const std::optional<proto::U30804>& getData() const { return _data; }
    /// The server time at which the event ends: the data's, or before it the open list's.
    int64_t getEndTime() const;

private:
    void init() override;

    std::optional<proto::U30858> _cfg;
    std::optional<proto::U30804> _data;
    /// The twists by their kind, the milestones' claims above them.
    util::TapGuard _taps;
};

}  // namespace game
