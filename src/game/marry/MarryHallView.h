// The marriage hall: five tabs down the left (the declaration wall, the relation overview, the wedding, the tokens and
// the activities), each hosting a page that registers from its own source, the overview's divorce panel, red dots on
// the tokens and activities tabs and an introduction picture that the overview can raise. It sends nothing itself.
#pragma once

#include <optional>
#include <string>

#include "game/base/BaseView.h"

namespace game {

class MarryPage;

struct MarryHallParam {
    std::optional<int> tab;
    /// Handed to every page the hall opens; none keeps that of an earlier opening.
    std::optional<std::string> data;
};

class MarryHallView final : public ViewWith<MarryHallParam> {
public:
    static constexpr int kTabs = 5;

    void init() override;

    /// Shows tab `tab`; a tab without a page leaves the content empty and no tab selected.
    void selectedTab(int tab);
    /// Inside the overview tab only: the divorce panel (true) or the overview (false).
    void openDivorceView(bool show);
    void showJieShao();
    void closeJieShao();
    /// Redraws the tab dots from the controller's red flags.
    void syncRedPoint();

    /// None before the first selection and after closing.
    std::optional<int> currentTab() const { return _curTab; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void onTabClick(engine::Widget& sender);
    MarryPage* pageOf(int tab) const;
    MarryPage* divorcePanel() const;
    void openPage(MarryPage& page, bool visible);

    std::optional<int> _curTab;
    engine::Handle<MarryPage> _curPanel;
    std::optional<std::string> _tabData;
};

}  // namespace game
