// What the first-place card and the other place cards share: the place they show, its name, flowers and portrait, the
// send-flowers button that the board's close disables, and the tap on the portrait that offers the action panel.
#pragma once

#include "data/proto/proto_167.h"
#include "game/base/UITemplate.h"

namespace game {

struct FlowerCardNames {
    std::string_view name;
    std::string_view flowers;
    std::string_view sendButton;
};

class FlowerRankCard : public UITemplate {
public:
    /// Draws the place for the board index (1 the women's board, 2 the men's).
    void setData(const proto::RankRecord& place, int index);
    /// A card without a place answers no tap.
    void clearData() { _place.reset(); }
    const std::optional<proto::RankRecord>& getData() const { return _place; }

protected:
    explicit FlowerRankCard(FlowerCardNames names) : _names(names) {}

    void init() override;
    void openViewCallBack() override;
    /// The card's own part: the rank or the first-place title.
    virtual void drawMark(const proto::RankRecord& place, int index) = 0;

private:
    bool isOwn() const;
    void disabledBtn();
    void onClick();
    void onClickShow();

    FlowerCardNames _names;
    std::optional<proto::RankRecord> _place;
};

/// The first place of the board.
class TopRankView final : public FlowerRankCard {
public:
    TopRankView() : FlowerRankCard({.name = "Text_9", .flowers = "Text_num", .sendButton = "Button_5"}) {}

private:
    void init() override;
    void drawMark(const proto::RankRecord& place, int index) override;
};

/// A place from rank 2 on, its rank in digits.
class RankItemView final : public FlowerRankCard {
public:
    RankItemView() : FlowerRankCard({.name = "Text_2", .flowers = "Text_1", .sendButton = "Button_1"}) {}

private:
    void init() override;
    void drawMark(const proto::RankRecord& place, int index) override;
    void loadRankImg(int64_t rank);
};

}  // namespace game
