// The item cell: the one widget that draws an item, with its quality, count and marks, and opens its tip on a tap.
//
//     {"name": "item", "template": "game/common/GameItem"}
//     nested<GameItem>("item").setData(reward);              // or a server's entry, a record, an item row
//     nested<GameItem>("item").setData(ItemInfo(baseId, 5));
#pragma once

#include "game/bag/ItemRecord.h"
#include "game/base/ItemTemplate.h"
#include "game/effect/EffectSlot.h"
#include "sys/Registry.h"

namespace game {

class BaseView;

/// How a cell shows its item's tip, which the tips register from their own source. While none is registered, a tap
/// opens no tip.
struct GameItemTips {
    /// A new tip of the item's kind, for one showing; null for an item that has none.
    BaseView* (*make)(const ItemInfo& item) = nullptr;
    /// Opens it; `placed` runs once it is filled.
    void (*open)(BaseView& tip, const ItemInfo& item, std::function<void()> placed) = nullptr;
    /// Centres it on a point of the screen.
    void (*centreOn)(BaseView& tip, engine::Vec2 point) = nullptr;
    /// Puts it beside the node.
    void (*putBeside)(BaseView& tip, const engine::Node& anchor, engine::Vec2 offset) = nullptr;
};

using GameItemTipsRegistration = sys::Registration<GameItemTips>;

struct GameItemParam {
    std::optional<ItemInfo> data;
    bool canTouch = true;
    std::optional<engine::Vec2> tipPos;
    std::optional<engine::Vec2> fixPos;
};

/// The rune slot that the compare arrow measures a rune against, in place of the one for its type.
struct ArrowParam {
    int pos = 0;               ///< The equipment slot.
    std::optional<int> index;  ///< The rune slot, from 1.
};

class GameItem : public WithParam<ItemTemplate, GameItemParam> {
public:
    using Data = ItemInfo;
    static constexpr float kSize = 80;

    GameItem();
    ~GameItem() override;

    /// None, or an item that has no row, empties the cell. It redraws everything, so call the setters below after it.
    void setData(const std::optional<ItemInfo>& raw);
    /// For a recycled cell: `setData`, and the tip's placement where one is given.
    void reset(const GameItemParam& param);
    void clearData() { setData(std::nullopt); }
    const std::optional<ItemRecord>& getData() const { return _data; }

    // The count

    /// Hidden for none, and below 2 unless zero is shown. A stock is white, or red when there is none.
    void setItemNumber(std::optional<int64_t> count, bool isStock = false);
    void setItemNumberString(std::string_view string);
    /// Shows 0 and 1 too, from the next count on.
    void setShowZero(bool show) { _isShowZero = show; }
    /// Draws the count this many times its layout's size, from the next count on, so that a cell shown small can keep
    /// a count that reads; a count too wide for the cell still shrinks to fit.
    /// Above 1 the bound mark moves up to the upper left corner, as the count would leave it no room beside it.
    void setCountScale(float scale);
    /// 99999 as it is; 123456 as 12.4 ten-thousands.
    static std::string formatCount(int64_t count);

    // Marks

    /// The bound mark, which a count does not cover.
    void setLock(bool show);
    /// The lock of a slot that is not open yet. A redraw leaves it, and the marks of `setCanOperate`.
    void setStoneLock(bool show);
    bool isLock() const { return _unopen && _unopen->isVisible(); }
    /// A glow while something can be put in; otherwise, if asked for, a grey plus.
    void setCanOperate(bool can, bool showPlus = false);
    bool isCanOperate() const { return static_cast<bool>(_canOperate); }
    void setUpFlag(bool show);
    void setRedPoint(bool show);
    void setSaleFlag(bool show, int kind = 4);
    void setBgVisible(bool show) { setVisible("empty", show); }
    void isShowSelect(bool show) { setIsShowSelect(show); }
    /// The icon and the quality frame.
    void setGray(bool gray = true);
    void delGray() { setGray(false); }

    // The arrow that says whether a rune or exterior equipment beats what is worn

    /// Draws it on every redraw from now on.
    void setIsShowArrow(bool show, std::optional<ArrowParam> param = {});
    void showArrow(std::optional<ArrowParam> param = {});
    /// Returns whether it points up.
    bool setFuwenArrow(std::optional<ArrowParam> param = {});
    void setExteriorArrow();

    // The tip

    void setIsShowTips(bool show) { _isShowTips = show; }
    /// Opens the tip as a tap on the cell does, for a screen that chooses an item by itself.
    void openTip() { itemOnClick(); }
    /// Centres the tip on a point of the screen, instead of beside the cell.
    void setTipPos(std::optional<engine::Vec2> point) { _tipPos = point; }
    void setFixPos(engine::Vec2 offset) { _fixPos = offset; }
    engine::Vec2 getFixPos() const { return _fixPos; }
    /// Whether the touch that closes the tip also reaches what lies under it.
    void setAllowSwallow(bool allow) { _allowSwallow = allow; }

protected:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void onFlush() override;

    /// Runs near the end of each redraw of an item.
    virtual void checkCondition() {}
    virtual void itemOnClick();

private:
    void clearAllParts();
    void showIcon(const config::ItemRow& row);
    void showBadge(int badge);
    void showGlow();
    void showTierMark();
    void showFrame(std::string_view name, std::string_view frame);
    void pointArrow(bool isBetter);
    engine::Node& addMark(std::string_view frame, engine::Vec2 position);
    void fitCount();
    void placeLock();
    void placeTip();

    std::optional<ItemRecord> _data;
    std::optional<engine::Vec2> _tipPos;
    engine::Vec2 _fixPos;
    bool _isShowTips = true;
    bool _allowSwallow = true;
    bool _isShowZero = false;
    float _countScale = 1;
    std::optional<std::pair<engine::Vec2, engine::Vec2>> _lockPlace;  ///< The layout's position and anchor.
    bool _isShowArrow = false;
    std::optional<ArrowParam> _arrowParam;
    engine::Handle<BaseView> _tipView;

    // Made when first asked for, since layouts hold hundreds of cells that never need them.
    EffectSlot _effect;
    EffectSlot _canOperate;
    engine::Handle<engine::Node> _canNotOperate;
    engine::Handle<engine::Node> _unopen;
    engine::Handle<engine::Node> _upFlag;
};

}  // namespace game
