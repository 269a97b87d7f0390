// The flower sending screen for one player: the player's figure, name and charm, the flowers they have given and been
// given, and a card for each kind of flower that gives one at a time, or offers to buy one when none is held.
#pragma once

#include "data/cfg/MarryData.h"
#include "data/proto/proto_309.h"
#include "game/base/BaseView.h"
#include "game/base/ItemTemplate.h"
#include "game/base/list/ListView.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/ShowTemplate.h"

namespace util {
class RichTextEx;
}

namespace game {

/// A kind of flower, offered to the role `rid`.
struct FlowerCard {
    const config::MarryTables::Flower* row = nullptr;
    Int64 rid;
};

class FlowerBuyItem final : public ItemOf<FlowerCard> {
public:
    /// Gives one flower, or offers to buy one while none is held.
    void onSendClick();
    /// The count held of the card's flower, bound and unbound together.
    int64_t heldCount() const;

protected:
    void init() override;
    void openViewCallBack() override;
    void onFlush() override;

private:
    void setItemNum();
};

/// A line of the target's flower history: who gave whom which flower.
class FlowerHistoryItem final : public TemplateWith<proto::U30951::Gift> {
public:
    void reset(proto::U30951::Gift record);
    /// The line as markup, empty for a way that is neither 1 (the target gave) nor 2 (the target was given).
    static std::string lineOf(const proto::U30951::Gift& record, std::string_view targetName);

protected:
    void init() override;
    void openViewCallBack() override { reset(_param); }

private:
    engine::Handle<util::RichTextEx> _line;
};

class FlowerView final : public BaseView {
public:
    static constexpr int kHistoryRows = 9;

    /// Draws the model's charm record.
    void updatePanel();
    void onSeeClick();
    void closeButtonOnClick() { close(); }

    Int64 target() const { return _target; }

protected:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

private:
    void updateBuyList();

    Int64 _target;
    util::ListView<FlowerBuyItem> _cards;
    util::RecyclingList<FlowerHistoryItem>* _history = nullptr;
    engine::Owned<ShowTemplate> _figure;
};

}  // namespace game
