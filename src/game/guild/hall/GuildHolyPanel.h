// The holy tab: three attributes that the player raises by tries up to a maximum of the guild's level, each try paid
// with the player's own contribution. The page keeps its own copy of the values, to which the results of tries add.
#pragma once

#include <map>

#include "game/base/BaseView.h"
#include "game/guild/GuildModel.h"
#include "game/tools/UIModel.h"

namespace game {

class GuildHolyPanel final : public BaseView {
public:
    static constexpr int kKinds = 3;

    struct Entry {
        int key = 0;  ///< The attribute's number.
        int64_t value = 0;
        int64_t max = 0;
    };

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _figure.clear(); }

    void showKind(int kind);
    void showAttribute();
    void showCost(bool withMax);
    void showGain(int64_t gain);
    void onResult(const proto::U15427& result);
    void onRedPoint(bool show, int tab, int sub);
    void tabOnClick(engine::Widget& tab);

    const config::GuildHolyRow* rowOf(int kind) const;

    int _lev = 0;  ///< The guild's, when the attributes came.
    std::map<int, Entry> _entries;
    int _kind = 1;
    UIModel _figure;
};

}  // namespace game
