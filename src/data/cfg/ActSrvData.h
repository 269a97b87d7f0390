// The events of a server's first days: their entries in the hall, and the reward rows of every page and window. A
// row's claim is its lib, `base` x 10000 + `id`.
#pragma once

#include "data/cfg/Records.h"

namespace config {

/// An event's entry.
struct OpeningEventRow {
    static constexpr int kCurrencyReturn = 12;
    static constexpr int kDefaultEffect = 30034;

    /// How the main screen shows an event.
    enum class Panel {
        Opening = 0,     ///< Through the hall button of the first days.
        Repeatable = 1,  ///< Through the hall button of the repeatable events.
        OwnButton = 2,   ///< By a button of its own.
    };

    int id = 0;
    std::string name;         ///< Its tab's title when `tab_name` is empty.
    int type = 0;             ///< The kind, the id / 100.
    std::optional<int> sort;  ///< Its tab's place in the hall; none for an event without a tab.
    Panel is_open_panel = Panel::Opening;
    std::vector<std::string> tab_name;  ///< The tab's title by the event's day, from day 1.
    int effect_id = 0;                  ///< Plays behind its button; 0 for the usual one.
    FIELDS(id, name, type, sort, is_open_panel, tab_name, effect_id)
};

/// A target that pays a reward: the advancement, sprint, everybody-advances, total recharge, group first-charge and
/// equipment pages.
struct OpeningTargetRow {
    int base = 0;  ///< The event.
    int id = 0;
    int day = 0;
    /// What the target is: an advancement line 2001 to 2007, a rank 2501 to 2507, an equipment measure 2201 or 2202,
    /// or the players who must have recharged.
    int type = 0;
    std::vector<int64_t> value;  ///< The numbers of the target, read by position.
    std::string desc;
    Gains gain;
    int tab = 0;   ///< The group first charge's sub-tab.
    int line = 0;  ///< 1 where the group first charge's text takes three lines.
    FIELDS(base, id, day, type, value, desc, gain, tab, line)
};

struct FlashSaleOfferRow {
    int base = 0;
    int id = 0;
    int day = 0;
    Gains gain;           ///< The first is the goods.
    Losses loss;          ///< The first one's count is the price in gold; 0 for a gift.
    Losses before_price;  ///< The first one's count is the former price.
    int sale_img = 0;     ///< The sale mark on the cell.
    int quick_type = 0;   ///< 0, or the advancement line 2001 to 2007 whose quick purchase lists it.
    FIELDS(base, id, day, gain, loss, before_price, sale_img, quick_type)
};

/// The invest plan: row 1 is the purchase, row 2d the VIP reward and 2d + 1 everybody's reward of day d.
struct InvestPlanRow {
    static constexpr int kForEverybody = 0;
    static constexpr int kForVip = 1002;

    int base = 0;
    int id = 0;
    int day = 0;  ///< 0 for the purchase.
    int type = 0;
    Losses loss;  ///< The purchase's price.
    Gains gain;
    FIELDS(base, id, day, type, loss, gain)
};

/// What the hundred-fold return sells; its first gain carries a title.
struct HundredReturnRow {
    int base = 0;
    int id = 0;
    Losses loss;
    Gains gain;
    FIELDS(base, id, loss, gain)
};

/// A label and a number, as the showcases print them; a showcase tells a list without its number from one with 0.
struct ShowName {
    std::string text;
    std::optional<int64_t> number;
    FIELDS(text, number)
};

/// A tier of the currency return, or (type 0) the return that a tier names by `value`.
struct CurrencyReturnRow {
    int base = 0;
    int id = 0;
    int type = 0;   ///< The tier, 1 to 3; 0 for a row that only holds a return.
    int value = 0;  ///< The key of the row of this tier's return, whose first gain is the amount returned.
    Losses loss;    ///< The first one's count is the price.
    Gains gain;
    ShowName show_name;  ///< The showcase's name, and the stage that its badge shows when there is one.
    int model_id = 0;    ///< 0 for none; an appearance of the collection, else a model.
    int effect_id = 0;
    int scale = 100;
    int pos_x = 0;
    int pos_y = 0;
    int64_t power = 0;
    FIELDS(base, id, type, value, loss, gain, show_name, model_id, effect_id, scale, pos_x, pos_y, power)
};

/// A tier of the opening first charge, or of a day's daily first charge.
struct FirstChargeRow {
    int base = 0;
    int id = 0;
    int day = 0;                 ///< Only for the daily first charge.
    std::vector<int64_t> value;  ///< The first is the amount to have recharged.
    std::string tab_name;        ///< The tier button's title.
    ShowName show_name;
    Gains gain;
    int64_t power = 0;
    int model_id = 0;  ///< 0 for none, 1 to 10 a skeleton of the showcases, else a look or model.
    int effect_id = 0;
    int pos_x = 0;
    int pos_y = 0;
    int scale = 100;
    FIELDS(base, id, day, value, tab_name, show_name, gain, power, model_id, effect_id, pos_x, pos_y, scale)
};

/// An offer of the daily special: type 1 free, 2 and 3 paid.
struct DailySpecialRow {
    int base = 0;
    int id = 0;
    int day = 0;
    int type = 0;
    Gains gift_id;      ///< The offer's gift cell.
    Gains item;         ///< Its three item cells.
    int charge_id = 0;  ///< The recharge tier whose price a paid offer shows.
    FIELDS(base, id, day, type, gift_id, item, charge_id)
};

struct ActSrvTables {
    Rows<int, OpeningEventRow> DATA1;  ///< By event id.
    std::vector<OpeningTargetRow> advance;
    std::vector<OpeningTargetRow> sprint;
    std::vector<OpeningTargetRow> people;
    Rows<int, OpeningTargetRow> totalRecharge;
    std::vector<OpeningTargetRow> peopleRecharge;
    std::vector<FlashSaleOfferRow> flashScale;
    std::vector<OpeningTargetRow> equip;
    Rows<int, InvestPlanRow> investPlan;
    std::vector<HundredReturnRow> hundredReturn;
    Rows<int, CurrencyReturnRow> yuanbaoReturn;
    std::vector<FirstChargeRow> openFirstCharge;
    std::vector<FirstChargeRow> everydayFirstCharge;
    std::vector<DailySpecialRow> meiritehui;
    FIELDS(DATA1, advance, sprint, people, totalRecharge, peopleRecharge, flashScale, equip, investPlan, hundredReturn,
           yuanbaoReturn, openFirstCharge, everydayFirstCharge, meiritehui)

    void checkReferences() const;
};

extern const ActSrvTables& ActSrvData;

}  // namespace config
