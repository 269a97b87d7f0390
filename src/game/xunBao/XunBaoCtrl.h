// The treasure hunt: groups that the server opens at each scene entry, each a prize pool with its own key item and
// gold prices. A draw of one or ten shows its prizes on a result screen; the window shows a group's pool, its recent
// winners across the server and, on request, the role's own prizes. The HUD button is dotted while a key item of an
// open group is held.
#pragma once

#include <optional>
#include <string_view>

#include "data/proto/proto_311.h"
#include "game/base/BaseCtrl.h"
#include "game/xunBao/XunBaoModel.h"

namespace game {

class XunBaoCtrl final : public BaseCtrl<XunBaoCtrl> {
public:
    /// The key of the gold question's "not again today": one tick silences every draw's question, the draw events'
    /// too, for the rest of the day.
    static constexpr std::string_view kGoldQuestionKey = "xunBao";

    struct DrawRequest {
        int group = 0;
        int type = 0;  ///< `proto::P31102::kOnce` or `kTen`; any other draws nothing.
    };

    /// Opens the window, on the group that `getFirstTag` picks. The number that the event pages pass changes nothing.
    void openView(int ignored = 0);
    /// Dots the HUD button while a key item of an open group is held, and tells an open window which tabs to dot.
    void checkRedPoint();

    void send31100();
    /// A single draw with the group's key item in the bag goes at once; any other asks first whether to pay the gold,
    /// which the player can silence for the day, and offers the recharge screen when the gold is short.
    void send31102(const DrawRequest& request);
    void send31104(int group);
    void send31106(int group);
    void send31108(int group);

    /// The group that the window shows, kept while it is closed for the result screen; none before it has opened.
    std::optional<int> getCurTag() const { return _curTag; }
    void setCurTag(int group) { _curTag = group; }
    /// The role's own prizes of a group as last told; null before.
    const std::vector<proto::ItemEntry>* getMyRecord(int group) const { return _model.getMyRecord(group); }
    /// The pop-up of the role's own prizes of the current group.
    void showView();

    const XunBaoModel& getModel() const { return _model; }

private:
    void init() override;
    void onEnterScene();
    /// Asks for the prize pool of every open group that has one to show.
    void setStateOver();

    void onActivityState(const proto::U31101& state);
    void onExtractResult(const proto::U31103& result);
    void onAllRecordList(const proto::U31105& record);
    void onMyRecordList(const proto::U31107& record);
    void onShowAward(const proto::U31109& pool);

    XunBaoModel _model;
    std::optional<int> _curTag;
};

}  // namespace game
