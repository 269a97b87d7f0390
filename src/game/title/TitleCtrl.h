// The titles that the role owns: their list from the server, the requests to wear and take off a title, and the
// mirror of every owned title in the appearance collection, whose title page browses, wears and stars them. Other
// screens ask it for a title's record and effect.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/proto/proto_163.h"
#include "game/base/BaseCtrl.h"
#include "game/title/TitleModel.h"

namespace config {
struct TitleRow;
}

namespace game {

/// A row of the title table with where the role stands with it, as the title window lists it.
struct TitleState {
    enum State { Worn, Owned, NotOwned };
    const config::TitleRow* row = nullptr;
    State state = NotOwned;
};

class TitleCtrl final : public BaseCtrl<TitleCtrl> {
public:
    /// Asks for the owned titles.
    void sendTitleListReq() { sendGameNetProto(proto::P16300{}); }
    /// What the role panel's title button calls: asks for the list once, the first time, and opens nothing.
    void openView();
    /// Asks to wear the title.
    void sendPutOnReq(int titleId);
    /// Asks to take the title off.
    void sendUnloadReq(int titleId);

    /// The owned title of that id; null when the role does not own it.
    const proto::TitleOwned* GetTitleInfoById(int titleId) const { return _model.find(titleId); }
    /// The effect that stands for the title's picture; none when its row has none, or when it has no row.
    static std::optional<int> GetTitleEffectById(int titleId);
    /// Null for an id without a row.
    static const config::TitleRow* GetTitleCfgById(int titleId);
    /// The name of a title type; empty for a type without one.
    static std::string getTypeName(int type);
    /// By id.
    const std::map<int, proto::TitleOwned>& getTitleList() const { return _model.titles(); }
    /// The table's titles of that type (0 for all): worn first, then owned, then the rest, each by `sort`.
    std::vector<TitleState> getTitleDataList(int type) const;

    /// Offers the titles, one after the other, to be worn.
    void openGetTips(std::vector<int> titleIds);

private:
    void init() override;

    void onTitleList(const proto::U16301& message);
    void onPutOn(const proto::U16303& message);
    void onGained(const proto::U16306& message);
    void onLost(const proto::U16307& message);

    TitleModel _model;
    bool _firstOpen = true;
};

}  // namespace game
