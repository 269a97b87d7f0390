// The confirm dialog behind `Tools::showAlert`.
#pragma once

#include "game/tools/Alerts.h"

namespace game {

class TipsPanel {
public:
    /// Opens a new dialog for this question.
    static void show(const AlertParam& alert);
};

}  // namespace game
