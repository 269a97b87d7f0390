// A reward row of the hall's pages: the goal in one of three text blocks, the progress where the page shows one, up to
// five rewards, and the claim button, live only while the goal is met, or the claimed stamp. One layout serves the
// five pages; each page's row says which block it writes and what progress it counts.
#pragma once

#include <optional>

#include "game/base/UITemplate.h"
#include "game/openActivity/OpenActivityModel.h"
#include "util/RichTextEx.h"

namespace game {

/// The current and the needed number of a row's progress.
struct RowProgress {
    int64_t current = 0;
    int64_t needed = 0;
};

class OpenActivityItem : public TemplateWith<OpeningPageRow> {
public:
    /// Binds the row; the recycling list calls it again for another row.
    void reset(OpeningPageRow row);

    int64_t realid() const { return getParam().realid; }

protected:
    enum class Block {
        Wrapped = 1,  ///< A rich goal over several lines, with progress below.
        Plain = 2,    ///< A plain goal, centred, without progress.
        Line = 3,     ///< A rich goal on one line, with progress below.
    };

    virtual Block block() const = 0;
    /// None for a page that shows no progress.
    virtual std::optional<RowProgress> progress() const { return std::nullopt; }
    /// Whether a one-line goal wraps at its title's width all the same.
    virtual bool wrapsLine() const { return false; }

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
    void OnClick();
    void showGoal(Block shown);

    /// The rich goal of each block, made at its first use and refilled later.
    engine::Handle<util::RichTextEx> _richTxt[3];
};

/// Advancement: the goal as plain text.
class SurfaceAdvanceActivityItem final : public OpenActivityItem {
    Block block() const override { return Block::Plain; }
};

/// Everybody advances: the server's count of the kind against the row's.
class SurfacePeopleActivityItem final : public OpenActivityItem {
    Block block() const override { return Block::Line; }
    std::optional<RowProgress> progress() const override;
};

/// Total recharge: the day's amount against the row's.
class TotalRechargeActivityItem final : public OpenActivityItem {
    Block block() const override { return Block::Line; }
    bool wrapsLine() const override { return true; }
    std::optional<RowProgress> progress() const override;
};

/// Group first charge: the day's players against the row's; the amount is not shown.
class PeopleRechargeActivityItem final : public OpenActivityItem {
    Block block() const override { return getParam().row.line == 1 ? Block::Line : Block::Wrapped; }
    std::optional<RowProgress> progress() const override;
};

/// Equipment targets: the goal as plain text.
class EquipUpgradeActivityItem final : public OpenActivityItem {
    Block block() const override { return Block::Plain; }
};

}  // namespace game
