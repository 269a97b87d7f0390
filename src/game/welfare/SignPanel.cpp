/*
 * Lays out the month's sign-in calendar and the row of tier boxes, and sends the tier claims.
 * Opening creates every cell once and keeps the page hidden; showing it reads the dates, binds the
 * visible cells, draws the tiers and only then reveals the page. Later updates arrive as two
 * events, one for the cells and one for the tiers. The cells and the tier glows are held in
 * handles and slots that closing empties, so that a new opening starts from nothing.
 */
#include "game/welfare/SignPanel.h"

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "game/effect/EffectCtl.h"
#include "game/tips/TipCtrl.h"
#include "game/welfare/SignRules.h"
#include "game/welfare/WelfareCtrl.h"
#include "game/welfare/WelfareEvent.h"
#include "game/welfare/WelfarePagesTexts.h"
#include "sys/Time.h"
#include "util/layout/Placement.h"

namespace game {
namespace {

const WelfarePageRegistration<SignPanel> kSignPanelPage(WelfareTab::kSign);

constexpr int kColumns = 7;
// A cell's lower-left corner in the calendar: 109 apart across, 151 down, row 1 at the top of the inner area.
constexpr float kCellPitchX = 109;
constexpr float kCellPitchY = 151;
constexpr float kCellLeft = 6;
// Rows are counted down from here, and a cell's y is its lower edge: row 1 stands at 753 - 151 =
// 602.
constexpr float kCalendarTop = 753;

constexpr std::string_view kSheet = "res/newui/welfare.csprite";
constexpr std::string_view kReachedGround = "background_18.png";
constexpr std::string_view kUnreachedGround = "background_19.png";
constexpr int kTierGlow = 30008;
/// From the box's centre.
constexpr engine::Vec2 kTierGlowOffset{6, 16};
constexpr engine::Vec2 kTipOffset{10, 10};

// Tiers count from 1 and the table from 0. A tier outside the table gives null, which callers must
// check.
const config::WelfareSignTierRow* tierRow(int tier) {
    const auto& tiers = config::WelfareSigninData.DATA2;
    return tier >= 1 && tier <= std::ssize(tiers) ? &tiers[static_cast<size_t>(tier - 1)] : nullptr;
}

/// The tier of a box button, named "btn_1" to "btn_5".
int tierOf(std::string_view buttonName) {
    // Only the last character counts: "btn_3" gives 3. An empty name gives 0, which has no row, so
    // the tap is dropped.
    return buttonName.empty() ? 0 : buttonName.back() - '0';
}

}  // namespace

void SignPanel::init() {
    _uiPath = "src/data/ui/welfare/SignUI";
    on("addSingBtn", &SignPanel::addSingBtn);
}

void SignPanel::openViewCallBack() {
    engine::Node& calendar = get<engine::ScrollView>("calendar").getContainer();
    _cells.clear();
    // The full 31 cells are made up front, so a change of month or of today's cell only switches
    // their visibility.
    for (int i = 1; i <= sign_rules::kMostCells; ++i) {
        auto& cell = addTemplate<SignItem>(calendar);
        cell.setIndex(i);
        cell.root().setName(fmt::format("cell_{}", i));
        // Cell 9 falls in column 8 % 7 + 1 = 2 and row 15 / 7 = 2, so it stands at x = 109 + 6 =
        // 115 and y = 753 - 302 = 451. Cell 7 still ends row 1, as 13 / 7 is 1.
        const int column = (i - 1) % kColumns + 1;
        const int row = (i + kColumns - 1) / kColumns;
        cell.root().setPosition({kCellPitchX * static_cast<float>(column - 1) + kCellLeft,
                                 kCalendarTop - kCellPitchY * static_cast<float>(row)});
        _cells.emplace_back(cell);
    }
    root().setVisible(false);
    listen(WelfareEvent::ADD_SIGN_INFO_UPDATE, &SignPanel::drawTiers);
    // After the cells' own listeners: a record whose cell lies past the device's month shows it.
    listen(WelfareEvent::SIGN_INFO_UPDATE, [this] { showCells(false); });
}

void SignPanel::closeViewCallBack() {
    // The glows play inside this page's boxes, so they end with it; an emptied slot also lets the
    // next drawing start its glow again.
    for (EffectSlot& glow : _tierGlows) glow.reset();
    _cells.clear();
}

void SignPanel::show(const WelfareData&) {
    const engine::Clock& clock = *engine::Clock::instance;
    // The month of the server's time and the length of the device's month, each in the device's time zone.
    const std::tm serverDate = clock.localDate(sys::Time::instance->getServerTime());
    // The calendar structure counts months from 0 and years from 1900, hence the additions here
    // and below.
    setText("monthNum", std::to_string(serverDate.tm_mon + 1));
    const std::tm deviceDate = clock.localDate(clock.wallSeconds());
    _monthDays = sign_rules::daysInMonth(deviceDate.tm_year + 1900, deviceDate.tm_mon + 1);
    showCells(true);
    for (int tier = 1; tier <= kTiers; ++tier) {
        const config::WelfareSignTierRow* row = tierRow(tier);
        // A tier that the table lacks gets an empty text in place of the layout's own.
        setText(fmt::format("tierText_{}", tier),
                row ? config::lang.format(WelfarePagesTexts::kTierDays, row->days) : std::string());
    }
    drawTiers();
    root().setVisible(true);
}

void SignPanel::showCells(bool redraw) {
    // Never fewer cells than today's sign-in needs, whatever the device's clock says.
    const int shown = sign_rules::shownCells(_monthDays, todaySignCell(model()));
    const auto& days = config::WelfareSigninData.DATA1;
    for (const engine::Handle<SignItem>& handle : _cells) {
        SignItem* cell = handle.get();
        // A handle may have outlived its cell.
        if (!cell) continue;
        const int number = cell->getIndex();
        // The second condition keeps the index below inside the table when it has fewer rows than
        // the month has days.
        const bool visible = number <= shown && number <= std::ssize(days);
        // Must be read before the visibility is set, or a cell that has just come into view would
        // seem to have been there already and stay unbound.
        const bool appears = visible && !cell->root().isVisible();
        cell->setVisible(visible);
        if (visible && (redraw || appears)) cell->setData(days[static_cast<size_t>(number - 1)]);
    }
}

void SignPanel::drawTiers() {
    const std::optional<proto::U30102>& counted = model().getData().addSign;
    // Until the count has arrived the tiers keep their present look; the update event calls this
    // again.
    if (!counted) return;
    setText("countText", std::to_string(counted->condition));
    // The number can gain a digit, so the line that holds it is laid out again.
    if (engine::Node* line = node("countText").getParent()) util::reflow(*line);
    for (int tier = 1; tier <= kTiers; ++tier) {
        const config::WelfareSignTierRow* row = tierRow(tier);
        if (!row) continue;
        const ClaimState state = sign_rules::tierState(model().isAddSign(tier), row->days, counted->condition);
        EffectSlot& glow = _tierGlows[static_cast<size_t>(tier - 1)];
        setVisible(fmt::format("get_{}", tier), state == ClaimState::Claimed);
        image(fmt::format("bg_{}", tier))
            .loadCSprite(kSheet, state == ClaimState::Locked ? kUnreachedGround : kReachedGround);
        // A glow that is already playing is left alone, so repeated updates neither restart it nor
        // stack a second one on the box.
        if (state != ClaimState::Claimable) {
            glow.reset();
        } else if (!glow) {
            engine::Node& box = node(fmt::format("btn_{}", tier));
            const engine::Size size = box.getContentSize();
            glow = EffectCtl::playNormalEff(
                kTierGlow, {.position = engine::Vec2{size.width / 2, size.height / 2} + kTierGlowOffset,
                            .parent = &box,
                            .z = 1,
                            .isUI = true});
        }
    }
}

void SignPanel::addSingBtn(engine::Widget& button) {
    const int tier = tierOf(button.getName());
    const config::WelfareSignTierRow* row = tierRow(tier);
    if (!row) return;
    const std::optional<proto::U30102>& counted = model().getData().addSign;
    // A count that has not arrived is taken as 0, so a tap then shows the tier's first reward and
    // claims nothing.
    const int64_t signedDays = counted ? counted->condition : 0;
    // Reached is enough: a claimed tier may be claimed again, and the server answers.
    if (signedDays >= row->days) {
        // The tier is the guard's key. The return stands outside the check, so a refused double
        // tap does not fall through to the reward tip.
        if (_taps.pass(tier)) ctrl().sendReceive(WelfareLine::kAddSign, tier);
        return;
    }
    if (row->total_gain.empty()) return;
    ItemTipView* tip = TipCtrl::instance->getView(ItemInfo(row->total_gain.front()));
    if (!tip) return;
    // The callback holds handles to the tip and the button, not references, and places the tip
    // only while both still exist.
    engine::Handle<engine::Widget> anchor(button);
    tip->open(
        {.item = ItemInfo(row->total_gain.front()), .openCallback = [tip = engine::Handle<ItemTipView>(*tip), anchor] {
             if (tip && anchor) tip->fixPosition(*anchor, kTipOffset);
         }});
}

}  // namespace game
