// The arena's rank list and daily rewards: the top list on the left with the player's own row under it, the reward of
// each tier of ranks on the right, and the player's daily reward with its claim button. Both lists recycle a few rows.
#pragma once

#include "game/arena/ArenaModel.h"
#include "game/base/BaseView.h"
#include "game/base/UITemplate.h"
#include "game/base/list/RecyclingList.h"

namespace game {

/// One line of the top list, and the player's own line under it.
class ArenaRankItem final : public TemplateWith<proto::ArenaRankLine> {
public:
    void init() override;
    void reset(proto::ArenaRankLine row);
    void updateData(std::string name, uint32_t rank, uint32_t fc, std::string guildName);
    void setTextColor(engine::Color color);

    /// What the rank cell shows: the rank up to 100, a word beyond.
    static std::string rankText(uint32_t rank);

private:
    void openViewCallBack() override { reset(_param); }
};

/// The reward of one tier of ranks.
class ArenaAwardItem final : public TemplateWith<ArenaAward> {
public:
    void init() override;
    void reset(ArenaAward row);

    /// "4~ 5" for a tier of several ranks, the rank alone for one.
    static std::string spanText(const ArenaAward& row);

private:
    void openViewCallBack() override;

    float _amountX = 0;  ///< Where the layout centres the amount.
};

class ArenaAwardView final : public BaseView {
public:
    /// The rows of each list that are made for its scrolling.
    static constexpr int kRowTemplates = 8;

    void init() override;
    /// Redraws the lists, while open.
    void flush();
    /// The claim button, from the player's state.
    void updateInfo();
    /// The player's own reward.
    void updateAwardInfo();

private:
    void openViewCallBack() override;

    engine::Handle<util::RecyclingList<ArenaRankItem>> _rankList;
    engine::Handle<util::RecyclingList<ArenaAwardItem>> _awardList;
};

}  // namespace game
