// The titles that the role has won and wears.
#pragma once

#include "game/base/BaseCtrl.h"

namespace game {

/// A title that the player owns.
struct TitleInfo {
    int id = 0;
    int64_t expire_ts = 0;  ///< 0 for one that lasts.
};

class TitleCtrl final : public BaseCtrl<TitleCtrl> {
public:
    /// Asks to wear the title.
    void sendPutOnReq(int titleId);
    /// The owned title of that id; null when the player does not own it.
    const TitleInfo* GetTitleInfoById(int titleId) const;
};

}  // namespace game
