// The beauties: the server's list of the role's beauties, their level-ups and breakthroughs, their stars, which the
// appearance collection keeps, the red dots of every beauty and of the function's button, and the beauty window.
//
//     MeiRenCtrl::instance->openView(3);                     // the window at beauty 3; 0 lets it choose
//     if (const auto* mine = MeiRenCtrl::instance->getMeiRenIsAct(3)) {}
#pragma once

#include <optional>
#include <string_view>

#include "game/base/BaseCtrl.h"
#include "game/meiren/MeiRenModel.h"

namespace engine {
class Node;
}

namespace game {

class MeiRenCtrl final : public BaseCtrl<MeiRenCtrl> {
public:
    /// Opens the window afresh at that beauty; with 0 it selects the first beauty with something to do.
    void openView(int beautyId = 0);

    /// A level-up, or a breakthrough at the top of a stage; nothing changes until the server answers.
    void sendUpgrade(int beautyId);
    void sendMeiRenInfo();

    /// The kept list, empty until the server's first.
    const MeiRenList& getData() const { return _model.list(); }
    /// Her record in the kept list; null when she has none.
    const proto::MeiRenEntry* getMeirenData(int beautyId) const { return _model.record(beautyId); }
    /// Her record among the owned beauties; null when she is not owned.
    const proto::MeiRenEntry* getMeiRenIsAct(int beautyId) const { return _model.owned(beautyId); }
    /// The beauties in the order of display.
    const std::vector<const config::BeautyRow*>& getMeiRenConfig() const { return _model.catalogue(); }
    const MeiRenModel& model() const { return _model; }

    /// Works out every beauty's red dots and the function's. With `firstOnly`, returns instead the first beauty in
    /// the order of display that has something to pay for, without telling anyone. A beauty whose line lacks the row of
    /// her next level ends the check at once.
    std::optional<int> checkRedPoint(bool firstOnly = false);
    /// The power of the beauties' levels; stars are not counted.
    int64_t getAllPower() const { return _model.power(); }

    /// A widget of the open window, for the tutorial; null while it is closed.
    engine::Node* getViewNode(std::string_view name);
    engine::Node* getReturnButton();

private:
    void init() override;

    void onList(const proto::U20721& message);
    void onOne(const proto::U20722& message);
    /// The beauty who walks beside the role in the world.
    void chooseCompanion();
    /// Whether the role holds the amount: a currency by its role attribute, an item by the bag.
    static bool isCovered(const config::ItemAmount& cost);

    MeiRenModel _model;
};

}  // namespace game
