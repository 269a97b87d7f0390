// The wedding tab, the hall's third: the wedding grades with their cost and rewards, a groom and a bride in the
// wedding clothes, and the proposal to the partner at the chosen grade, with the choice of who pays.
#pragma once

#include <optional>

#include "data/cfg/MarryData.h"
#include "data/proto/proto_173.h"
#include "game/base/ItemTemplate.h"
#include "game/base/list/ListView.h"
#include "game/common/ShowTemplate.h"
#include "game/marry/MarryPage.h"

namespace game {

/// A grade as its row shows it: its number (its place in the table) and its row.
struct WeddingGrade {
    int grade = 0;
    config::MarryTables::Wedding row;
};

class MarryWeddingItem final : public ItemOf<WeddingGrade> {
private:
    void init() override;
    void onFlush() override;
    void selectChange(bool selected) override;
};

class MarryWeddingView final : public MarryPage {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void keepOverview();
    void onMarryClick();
    void propose(int costType);

    util::ListView<MarryWeddingItem> _grades;
    engine::Owned<ShowTemplate> _myFigure;
    engine::Owned<ShowTemplate> _otherFigure;
    /// The grade that a proposal carries.
    int _grade = 1;
    /// The partner as the last overview brought it; none before one has come to the tab.
    std::optional<proto::U17302> _partner;
};

}  // namespace game
