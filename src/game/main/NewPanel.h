// The panel below the map corner. It previews the next function that the player will unlock, as a model or a card, and
// holds a row of function icons, which a model hides.
#pragma once

#include "game/base/HudTypes.h"
#include "game/base/UITemplate.h"

namespace game {

class NewPanel final : public UITemplate {
public:
    /// Null when the atom has an icon already.
    engine::Node* createButton(const ActivityButton& row, bool hidden = false);
    void removeButton(std::string_view atom);
    engine::Node* getButton(std::string_view atom) const;

private:
    void init() override { _uiPath = "src/data/ui/main/NewPanel"; }
    void openViewCallBack() override;
    void update();
    void showCard(const config::FunctionPreview& row);
    void showModel(const config::FunctionPreview& row);
    void sortButtons();

    const config::FunctionPreview* _shownModel = nullptr;
};

}  // namespace game
