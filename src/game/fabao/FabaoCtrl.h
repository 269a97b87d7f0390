// The magic artefacts: the role claims them, feeds them one item at a time for experience, stars and steps, and wears
// one, which then hovers beside the role. The controller keeps the server's records, sends the requests, greets a
// claim with its popup and a feed with its effects, works out the dot of its container tab and hands the container
// its screen. The ladder reads the records and the artefact table through it as well.
#pragma once

#include <optional>
#include <string_view>

#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/fabao/FabaoModel.h"

namespace engine {
class Node;
}

namespace game {

namespace FabaoTab {
inline constexpr std::string_view kFabao = "Fabao2";
}

class FabaoCtrl final : public BaseCtrl<FabaoCtrl>, public TabHost {
public:
    const FabaoModel& model() const { return _model; }

    // Requests: nothing changes until the server answers.

    void reqInfo();
    /// Feeds a claimed artefact once, or claims one that is not.
    void reqDo(int id);
    /// Wears the artefact.
    void reqHuanhua(int id);

    // The records and the table

    /// Null for an artefact not yet claimed.
    const proto::FaqiRecord* getMsg(int64_t id) const { return _model.getMsg(id); }
    bool isAct(int64_t id) const { return _model.isAct(id); }
    bool isMax(int64_t id) const { return _model.isMax(id); }
    std::optional<FaqiTop> getMax(int64_t id) const { return _model.getMax(id); }
    static const config::FaqiStar* getData(int64_t id, int64_t step, int64_t star) {
        return FabaoModel::getData(id, step, star);
    }
    const config::FaqiStar* getCurData(int64_t id) const { return _model.getCurData(id); }
    /// The role wears it.
    static bool isHuanhua(int64_t id);
    bool canById(int64_t id) const { return _model.canById(id); }
    bool can() const { return _model.can(); }

    // The screen

    /// The artefact chosen on the screen; 0 before it first opens.
    int curId() const { return _curId; }
    void setCurId(int id) { _curId = id; }
    TabPage& getView(std::string_view tab) override;
    bool hasView(std::string_view tab) const override;
    /// Shows the claim popup with that record unless it is open already; without `show`, closes it.
    void openActView(bool show, const proto::FaqiRecord& record = {});

protected:
    std::optional<bool> checkPop(std::string_view tab) override;

private:
    void init() override;

    void on21302(const proto::U21302& list);
    void on21304(const proto::U21304& reply);
    void onMainUiOpen(bool isOpen);
    /// On the screen, once it has been made.
    void stopAutoFeed();
    /// The screen's experience bar while it is open.
    engine::Node* feedBar();

    FabaoModel _model;
    int _curId = 0;
};

}  // namespace game
