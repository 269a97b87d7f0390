// The couple's child and toy: unlocking and raising them, their looks and names, and their red flags ("CHILD" and
// "TOY") in the marriage's list and the get-stronger entries.
#pragma once

#include <string>

#include "data/proto/proto_314.h"
#include "data/proto/proto_318.h"
#include "game/base/BaseCtrl.h"
#include "game/marry/child/NurtureRules.h"

namespace game {

class MarryChildCtrl final : public BaseCtrl<MarryChildCtrl> {
public:
    void requestChildren();
    void activateChild(int id);
    void setChildSkin(int skin);
    void trainChild(int id);
    void getChildCondData(int id = 0);
    void changeChildName(const std::string& name);
    void requestToys();
    void activateToy(int id);
    void setToySkin(int skin);
    void trainToy(int id);
    void changeToyName(const std::string& name);

    /// Works out the kind's flag: the first of its table that can be unlocked or raised sets it.
    void checkRedPoint(Nurture kind);

private:
    void init() override;
    void onLogin();
    void checkBagFlags();

    /// The walk of the children or the toys in their table's order: the first that can be unlocked or raised sets
    /// the flag; `ownedMet` tells whether an owned one came before the walk stopped.
    struct NurtureFlag {
        bool set = false;
        bool ownedMet = false;
    };
    NurtureFlag nurtureFlag(Nurture kind) const;

    void syncChildren(const proto::U31401& children);
    void syncChildData(const proto::U31403& child);
    void syncChilSkin(const proto::U31405& skin);
    void snycChildCondData(const proto::U31408& condition);
    void syncChildName(const proto::U31410& renamed);
    void syncToys(const proto::U31801& toys);
    void syncToyData(const proto::U31803& toy);
    void syncToySkin(const proto::U31805& skin);
    void syncToyName(const proto::U31810& renamed);
};

}  // namespace game
