// The flowers received since the list was last opened, the finest kinds first, each row with a button to give
// flowers back. Opening it empties the controller's list, which takes the main screen's flower button away.
#pragma once

#include "data/proto/proto_309.h"
#include "game/base/BaseView.h"
#include "game/base/UITemplate.h"
#include "game/base/list/RecyclingList.h"

namespace util {
class RichTextEx;
}

namespace game {

class FlowerReceiveItem final : public TemplateWith<proto::U30953> {
public:
    void reset(proto::U30953 record);
    void sendBack();
    /// The line as markup: the giver's name and the flower's in the colour of the kind.
    static std::string lineOf(const proto::U30953& record);

protected:
    void init() override;
    void openViewCallBack() override;

private:
    engine::Handle<util::RichTextEx> _line;
};

class FlowerReceiveView final : public BaseView {
public:
    static constexpr int kRows = 10;

    void onCloseClick() { close(); }
    /// The gifts shown, in their order.
    const std::vector<proto::U30953>& shownGifts() const;

protected:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override { _list = nullptr; }

private:
    void showList();

    util::RecyclingList<FlowerReceiveItem>* _list = nullptr;
};

}  // namespace game
