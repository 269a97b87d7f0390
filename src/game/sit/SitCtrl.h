// Meditation, alone or with a partner. The server seats the role and grants its experience in steps; this keeps what
// one sitting has brought and when it began, the nearby players offered as partners and the invitations received,
// and turns the role's two sit attributes into the figure's states.
#pragma once

#include <optional>
#include <vector>

#include "data/proto/proto_120.h"
#include "game/base/BaseCtrl.h"

namespace game {

template <class T>
struct AttrChange;

class SitCtrl final : public BaseCtrl<SitCtrl> {
public:
    /// Asks the server to let the role sit down, or get up.
    void doSit();
    /// Asks to cultivate together with that player, whom the role has walked up to.
    void doDouble(Int64 rid);
    /// Asks for the nearby players who could be partners.
    void reqDoubleList();
    /// Invites that player, on the maps where partners are invited rather than walked up to.
    void reqDouble(Int64 rid);
    void answerDouble(Int64 rid, int res);

    const std::vector<proto::SitPartner>& getSitList() const { return _sitList; }
    const std::vector<proto::SitPartner>& getAnswerSitList() const { return _answerList; }
    /// The place of that player's invitation, from 0.
    std::optional<size_t> isContainRid(Int64 rid) const;
    /// Drops that player's invitation, if any, and says that the list has changed either way.
    void cleanAnswerSitList(Int64 rid);
    void cleanAllList() { _answerList.clear(); }

    /// When the meditation began, in the server's seconds; 0 until it is known.
    int64_t getSitTime() const { return _sitTime; }
    void resetSitTime() { _sitTime = 0; }
    /// The experience that this meditation has brought.
    int64_t getExp() const { return _exp; }

    /// The nearby players who could be invited.
    void openListView();
    void closeListView();
    /// The invitations received.
    void openAnswerView();
    void closeAnswerView();

private:
    void init() override;
    void onDoubleList(const proto::U12030& list);
    void onSitExp(const proto::U12031& step);
    void onSitTime(const proto::U12033& start);
    void onDoubleRequest(const proto::U12037& invitation);
    void onAnswerDoubleRequest(const proto::U12039& accepted);
    void onSitState(const AttrChange<int64_t>& change);
    void onDoubleState(const AttrChange<Int64>& change);
    /// A sitting starts afresh when the figure was not seated.
    void startSittingIfStanding();

    int64_t _exp = 0;
    int64_t _sitTime = 0;
    std::vector<proto::SitPartner> _sitList;
    std::vector<proto::SitPartner> _answerList;
};

}  // namespace game
