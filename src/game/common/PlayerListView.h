// A window that lists players, one row each with a portrait, a name, a level and one button: the players nearby to
// invite, and the invitations received. The rows recycle a handful of templates, so each row keeps its own button
// state; the window draws its list at opening, and again only when the subclass calls `refresh`.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/PlayerRow.h"

namespace game {

struct PlayerListRow {
    PlayerRowData player;
    bool showsLevel = true;
    bool enabled = true;
    std::string actionTitle;
    /// Runs with the row's place in the list, counted from 1.
    std::function<void(const PlayerListRow&, int position)> onAction;
};

class PlayerListItem final : public TemplateWith<PlayerListRow> {
public:
    void reset(PlayerListRow row);

private:
    void init() override;
    void openViewCallBack() override { reset(_param); }

    std::optional<engine::Vec2> _nameAt;  ///< Where the layout puts the name.
};

class PlayerListView : public BaseView {
protected:
    static constexpr int kRowLimit = 6;

    void openViewCallBack() override;
    /// The window's title and its rows, at opening.
    virtual std::string title() const = 0;
    virtual std::vector<PlayerListRow> rows() = 0;
    /// Whether an empty list says so; some windows stay plainly empty.
    virtual bool hasEmptyHint() const { return true; }
    /// Draws that row's button disabled, also after its template has moved to other rows and back.
    void disableRow(int position);
    /// Draws the rows anew, from the top.
    void refresh();

    /// Sets the layout and the close handler; subclasses call it from their `init`.
    void initList();

private:
    engine::Handle<util::RecyclingList<PlayerListItem>> _rows;
};

}  // namespace game
