// The applicants to the guild, to admit or to refuse, with the settings for applicants who may join by themselves.
// Every way of closing it sends the settings; admitting and refusing send the ticked applicants first.
#pragma once

#include <vector>

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/guild/GuildModel.h"

namespace game {

class GuildVerifyItem;

class GuildVerifyPanel final : public BaseView {
public:
    /// The highest fight power that may be asked of applicants.
    static constexpr int64_t kMostFc = 99'999'999;

    void setTicked(int index, bool ticked);
    bool isTicked(int index) const;

private:
    void init() override;
    void openViewCallBack() override;

    void sendVerdicts(uint8_t res);
    void closeWithSettings();

    std::vector<proto::GuildApplicant> _applicants;
    std::vector<bool> _ticks;
};

}  // namespace game
