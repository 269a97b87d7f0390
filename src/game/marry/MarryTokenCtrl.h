// The marriage token's part of the marriage: its steps, raising it with an item, and its red flag ("XINWU") in the
// marriage's list and the get-stronger entry.
#pragma once

#include "data/proto/proto_309.h"
#include "game/base/BaseCtrl.h"

namespace game {

class MarryTokenCtrl final : public BaseCtrl<MarryTokenCtrl> {
public:
    void getJinjieData(int type = 1);
    void requestTokensLevel(int itemId);

    /// Sets the flag while an item of the token's next step is in the bag; nothing before the token is known.
    void checkRedPoint();

private:
    void init() override;
    bool tokenFlag() const;

    void syncTokensData(const proto::U30921& tokens);
};

}  // namespace game
