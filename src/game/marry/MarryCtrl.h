// Courtship and marriage.
#pragma once

#include <optional>

#include "game/base/BaseCtrl.h"

namespace proto {
struct U13523;
}

namespace game {

struct DivorceRequest {
    Int64 from_id;
    std::string name;
};

enum class DivorceAnswer { Agree = 1, Refuse };

/// The player's bond: `type` 0 for none, 1 in love, 2 married; the partner, when the bond began (server seconds) and
/// the couple's intimacy. Empty until the server has told it.
struct MarryOverview {
    int type = 0;
    Int64 object_id;
    int64_t begin_time = 0;
    int64_t intimacy = 0;
};

class MarryCtrl final : public BaseCtrl<MarryCtrl> {
public:
    void removeAllFlower();
    /// Lets the flowers of this kind fall over the screen.
    void playEff(int flowerId);
    /// `btn` names the part of the page to show.
    void openView(int page = 1, std::string_view btn = {});
    void openExpressPromiseView();
    void openMarryPromiseView();
    void openFlowerReceiveView();
    /// Whether a proposal waits for the player's answer.
    bool hasProposal() const;
    std::optional<DivorceRequest> getDivorceRequest() const;
    void clearDivorceRequest();
    void answerDivorce(Int64 from, DivorceAnswer answer);
    /// Opens the window that sends the role flowers.
    void openFlowerView(Int64 rid);
    MarryOverview getOverData() const;
    /// The couple dungeon's question, with one choice for each of the record's answers.
    void openMarrySubjectView(const proto::U13523& subject);
    void closeMarrySubjectView();
    /// Grabs a red packet of the couples' kind `type`.
    void getMarryRedBag(const std::string& packetId, int type);
};

}  // namespace game
