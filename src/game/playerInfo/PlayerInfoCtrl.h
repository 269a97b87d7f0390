// The one way to learn about another player: a request names the role and what is wanted, and the server's answer is
// handed once to every callback that waits for that kind and that role, in the order of the requests. It shows
// nothing; callers check for themselves that their screen still stands when the answer comes, which may be never.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/proto/proto_173.h"
#include "game/base/BaseCtrl.h"

namespace game {

/// What a request asks for: `P17300`'s `type`.
namespace PlayerInfoType {
inline constexpr int kShort = 0;     ///< The name and looks.
inline constexpr int kOpenList = 1;  ///< The information tabs.
inline constexpr int kFull = 2;      ///< Level, power, attributes, relations, looks and worn pieces.
/// Advancement line `line`'s record.
constexpr int exterior(int line) {
    return line + 2;
}
}  // namespace PlayerInfoType

/// The role that the player is bonded to, as the marriage last told it: what other features need of the partner.
struct PlayerBond {
    /// The bond's kind, 0 for none.
    int type = 0;
    Int64 partner;

    bool isPartner(Int64 rid) const { return type != 0 && partner == rid; }
};

class PlayerInfoCtrl final : public BaseCtrl<PlayerInfoCtrl> {
public:
    template <class Answer>
    using Callback = std::function<void(const Answer&)>;

    void getShortInfo(Int64 rid, Callback<proto::U17304> callback);
    void getOpenFuncList(Int64 rid, Callback<proto::U17301> callback);
    void getPlayerInfo(Int64 rid, Callback<proto::U17302> callback);
    /// One advancement line, 1 to 7.
    void getExteriorInfo(Int64 rid, int line, Callback<proto::U17303> callback);

    /// Requests that wait for their answer.
    size_t waitingCount() const;

    const PlayerBond& bond() const { return _bond; }
    void setBond(const PlayerBond& bond) { _bond = bond; }

private:
    /// The callbacks waiting for the answers of one shape, by request type and role.
    template <class Answer>
    struct Waiting {
        std::map<int, std::map<Int64, std::vector<Callback<Answer>>>> byType;

        void add(int type, Int64 rid, Callback<Answer> callback);
        /// Hands the answer to whoever waits for it, once.
        void dispatch(int type, const Answer& answer);
        size_t count() const;
    };

    void init() override;

    /// The request goes out every time, also when the same one is waiting already.
    void sendPlayerInfo(Int64 rid, int type);

    Waiting<proto::U17304> _short;
    Waiting<proto::U17301> _openLists;
    Waiting<proto::U17302> _full;
    Waiting<proto::U17303> _lines;
    PlayerBond _bond;
};

}  // namespace game
