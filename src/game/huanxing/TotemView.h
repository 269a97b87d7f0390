// The totems: every totem of the table in a list, and for the chosen one its model, base attributes and power, its
// exclusive skill, and either where it is obtained or its level, what its levels add, what the next one costs and the
// button that raises it. The server lights totems through play; the page only raises and wears them, and redraws on the
// totem list and on the change of the worn totem.
//
// `TotemView` is the collection window's tab "FaBao". `TotemWholeView` shows the same on a page of its own, which
// nothing opens: it waits for a totem list of its own before it shows.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "data/cfg/FabaoData.h"
#include "data/proto/proto_202.h"
#include "game/base/UITemplate.h"
#include "game/common/TabPage.h"
#include "game/tools/UIModel.h"
#include "util/RichTextEx.h"

namespace game {

class TotemSections;

/// A row of the list: a totem's picture and name, and whether it is worn. The page knows it by its position.
class TotemItem final : public TemplateWith<config::TotemRow> {
public:
    void init() override;
    void setTag(int position) { _position = position; }
    /// What a tap on the row calls with its position.
    void setChooser(std::function<void(int)> choose) { _choose = std::move(choose); }
    int position() const { return _position; }
    /// White, where a totem that is not lit keeps its grey.
    void setActivateColor();
    void setChosen(bool chosen);

private:
    void openViewCallBack() override;
    void itemOnClick();
    void showWorn();

    int _position = 0;
    std::function<void(int)> _choose;
};

/// What the two totem pages share: the list, the chosen totem and the sections drawn for it.
class TotemSections : public TabPage {
public:
    /// Chooses the totem at that place of the table's list (from 1), as a tap on its row does.
    void select(int position);
    int selected() const { return _selected; }
    /// The chosen totem's row of the table's list; null before anything is chosen.
    const config::TotemRow* selectedRow() const;
    /// 0 for a totem that is not lit.
    int levelOf(int skinId) const;

    void illusionButtonOnClick();
    void upgradeButtonOnClick();

protected:
    void init() override;
    void closeViewCallBack() override;

    /// Makes one row for each totem of the table, lights those of the level map and chooses the totem of `skinId`, or
    /// the first when it names none.
    void buildRows(std::optional<int> skinId);
    void takeList(const proto::U20201& list);
    void redrawSelected();
    void updateIllusion();

    // What the second page draws otherwise.

    /// The base attributes and the power.
    virtual void showAttributes(const config::TotemRow& totem, int level);
    virtual std::string skillText(int skillId, int skillLevel) const;
    /// `next` is null at the highest level.
    virtual void showLevels(const std::vector<config::TotemLevel>& levels, int level);
    virtual int modelSkin(const config::TotemRow& totem) const { return totem.skin_id; }

    /// The layout's text of `name`, kept before anything is written into it.
    const std::string& templateOf(std::string_view name);
    /// Fills a text with its layout's template.
    template <class... Args>
    void fill(std::string_view name, const Args&... args);
    void showSkill(const config::TotemRow& totem);
    void showSection(const config::TotemRow& totem);

    std::map<int, int> _levels;  ///< By skin id, of the lit totems.
    std::map<std::string, std::string, std::less<>> _templates;
    UIModel _model;
    engine::Handle<util::RichTextEx> _skillDesc;
    int _selected = 0;
};

class TotemView final : public TotemSections {
private:
    void openViewCallBack() override;
};

class TotemWholeView final : public TotemSections {
private:
    void openViewCallBack() override;

    void showAttributes(const config::TotemRow& totem, int level) override;
    std::string skillText(int skillId, int skillLevel) const override;
    void showLevels(const std::vector<config::TotemLevel>& levels, int level) override;
    /// It stands one model for every totem.
    int modelSkin(const config::TotemRow&) const override { return kShownSkin; }

    static constexpr int kShownSkin = 6001;
    bool _isBuilt = false;
    std::vector<engine::Handle<util::RichTextEx>> _attrLines;
};

}  // namespace game
