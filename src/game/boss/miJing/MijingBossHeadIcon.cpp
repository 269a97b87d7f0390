/*
 * Draws one boss's head for the realm set beforehand, which supplies both the table row and the
 * new list request.
 */
#include "game/boss/miJing/MijingBossHeadIcon.h"

#include <fmt/format.h>

#include "engine/ui/ImageView.h"

namespace game {
namespace {

const TemplateRegistration<MijingBossHeadIcon> kMijingBossHeadIconTemplate("game/boss/miJing/MijingBossHeadIcon");

constexpr std::string_view kGradeSheet = "res/newui/fuben/public.csprite";

}  // namespace

void MijingBossHeadIcon::init() {
    _uiPath = "src/data/ui/boss/MijingBossHeadItem";
    on("onClickIcon", &MijingBossHeadIcon::onClickIcon);
}

void MijingBossHeadIcon::showSelected(bool selected) {
    setVisible("selectBg", selected);
}

void MijingBossHeadIcon::setBossData(const proto::RealmBossEntry& entry) {
    setVisible("barImg", false);
    const config::BelongBossRow* row = _realm->findRow(entry.floor, entry.id);
    if (!_bossData || _bossData->id != entry.id) {
        const int grade = row ? row->grade : 0;
        // Grade 0, which also stands for a missing row, hides the badge; grade 3 loads
        // "boss_grade_3.png".
        setVisible("gradeImg", grade != 0);
        if (grade != 0) image("gradeImg").loadCSprite(kGradeSheet, fmt::format("boss_grade_{}.png", grade));
    }
    _bossData = entry;
    // The callback holds the realm's address and not the icon, so the realm must outlive the
    // count.
    _head.show(row ? row->mon_id : 0, entry.end_time, [realm = _realm] { realm->askForList(); });
}

}  // namespace game
