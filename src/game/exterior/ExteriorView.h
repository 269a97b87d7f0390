// The advancement screen: one page for the seven growth lines, on the character window's tabs 2 to 8. It draws the
// open line's step data as the model announces them (the browsed step's figure, name and numeral, the power, the
// attributes with the blessing's temporary and the next step's gains, the skills, the worn appearance pieces) and
// the operation area (the blessing bar with its expiry, the cost line, the advance buttons, the comparison shown after
// an attempt). It holds no rules: clicks go to the controller and to the panels it opens.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/base/BaseView.h"
#include "game/exterior/ExteriorData.h"
#include "game/tools/BlessingBar.h"
#include "game/tools/CostLine.h"
#include "game/tools/UIModel.h"
#include "util/tools/Countdown.h"

namespace game {

struct SkinPreview;

class ExteriorView final : public ViewWith<int> {
public:
    /// The automatic-purchase box is ticked.
    bool getCheckBoxState() const;
    /// The line the screen shows, 0 while closed.
    int line() const { return _line; }
    /// How often the cost line has been drawn since the screen was made.
    int costDraws() const { return _costDraws; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void listenToTheLine();

    // The normal view
    void showUI(const ExteriorStepData& data);
    void showSkin(const SkinPreview& preview);
    void showAttr(const GrownAttrs& attrs);
    void showTmpAttr();
    void showAdAttr();
    void updateSkill(const std::vector<ExteriorSkillEntry>& skills);
    void showEquip(const std::map<int, ItemRecord>& equip);
    void showFeeding(std::string_view button, std::string_view overlay, bool enabled);
    void updateAmberBtn();
    void placeTopButtons();
    void writeAttrRow(int row, int number, double value);
    void showIncrease(int row, const std::string& text);
    float getAttrPosX(int row) const;
    void showStep(std::string_view column, std::string_view mark, int step);

    // The operation area
    void initBlessingUI(const ExteriorStepData& data);
    void showBlessingUI(const ExteriorStepData& data);
    void drawBlessing();
    void startBarTips();
    void drawBarTips(int64_t left);
    void showAdvancedSkin();
    void hideAdSkin();
    void refreshCost();
    void updateBarText(int64_t held, int64_t needed, bool covered);
    void hideExteriorButton();
    void advancedSuccess(const ExteriorStepData& data);
    void resetAutoButton();

    // Clicks
    void onSkill(int slot);
    void onFeedingTouch(std::optional<int> firstStep, int textId);
    void startButtonOnClick();
    void autoButtonOnClick();

    ExteriorStepData& data() const;
    bool hasData() const { return _hasData; }

    int _line = 0;
    bool _hasData = false;
    bool _initialised = false;
    std::map<std::string, int, std::less<>> _rows;  ///< Attribute label -> row 1 to 8.
    std::map<int, ItemRecord> _equip;
    int _browsedSkin = 0;
    UIModel _model;
    UIModel _curModel;
    UIModel _nextModel;
    BlessingBar _blessing;
    util::Countdown _barTips{scope()};
    /// The expiry line has counted during this opening.
    bool _barTipsCounted = false;
    int64_t _shownLucky = 0;
    CostLine _cost{scope()};
    struct DrawnCost {
        int64_t baseId = 0;
        int64_t needed = 0;
        int64_t held = 0;
    };
    std::optional<DrawnCost> _drawnCost;
    std::optional<config::ItemAmount> _watchedCost;
    engine::Handle<engine::Node> _costText;
    int _costDraws = 0;
};

}  // namespace game
