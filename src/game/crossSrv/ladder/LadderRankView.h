// The ladder's rank window over the lobby: last season's final ranking (mode 1) or the live ranking of the player's
// zone (mode 2), with the player's own place, name, grade and score under the list. It asks as it opens or changes
// mode, and draws when an answer's event arrives.
#pragma once

#include "engine/base/Object.h"
#include "game/base/BaseView.h"

namespace util {
template <class Item>
class RecyclingList;
}

namespace game {

class LadderRankItem;

namespace LadderRankMode {
inline constexpr int kLastSeason = 1;
inline constexpr int kZone = 2;
}  // namespace LadderRankMode

class LadderRankView final : public ViewWith<int> {
public:
    /// Keeps the mode and asks for its list.
    void setData(int mode);
    /// Draws the list of the mode shown from what is held.
    void setRankData();

    int rankType() const { return _rankType; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    int _rankType = LadderRankMode::kLastSeason;
    engine::Handle<util::RecyclingList<LadderRankItem>> _rows;
};

}  // namespace game
