// The hall's two pages of rewards that are claimed once each: the level page pays on reaching each listed role level,
// the online page on reaching each listed number of minutes online today, and shows today's minutes. Both list the
// model's rows, claimable ones first, in a recycling list of `WelfareItem`s.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/welfare/WelfareItem.h"
#include "game/welfare/WelfarePage.h"

namespace game {

class WelfareRewardPanel : public WelfarePage {
protected:
    explicit WelfareRewardPanel(int type) : _type(type) {}

    void openViewCallBack() override;
    /// Fills the list from the top.
    void fill(const WelfareRows& rows);

    const int _type;

private:
    engine::Handle<util::RecyclingList<WelfareItem>> _list;
};

class WelfareLevPanel final : public WelfareRewardPanel {
public:
    WelfareLevPanel() : WelfareRewardPanel(WelfareLine::kLevel) {}
    void show(const WelfareData& data) override;

private:
    void init() override;
    void openViewCallBack() override;
    /// Only while the hall shows: a hidden hall fills the list at its next showing.
    void updateList(const WelfareRows& rows);
};

class WelfareOnlinePanel final : public WelfareRewardPanel {
public:
    WelfareOnlinePanel() : WelfareRewardPanel(WelfareLine::kOnline) {}
    void show(const WelfareData& data) override;

private:
    void init() override;
    void openViewCallBack() override;
    void updateTotleTime(int64_t seconds);
    void updateList(const WelfareRows& rows) { fill(rows); }

    /// The minutes text of the layout, with its "%d".
    std::string _timeFormat;
};

}  // namespace game
