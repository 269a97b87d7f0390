/*
 * Keeps one record per statue type and shows or hides its figure as the view moves. addStatue
 * clears the old record and gets the new player's data, setChampion turns that into the figure's
 * description, and checkStatueShow creates or removes the figure. Hiding drops the figure but
 * keeps the description, so the statue can come back without asking again.
 */
#include "game/scene/StatueCtrl.h"

#include "data/cfg/StatueData.h"
#include "data/fields/Ref.h"
#include "game/playerInfo/PlayerInfoCtrl.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/Statue.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

const sys::ModuleRegistration<StatueCtrl> kStatueCtrlModule("Statue");

const config::StatueRow* findRow(STATUE_TYPE type) {
    return config::StatueData.DATA1.find(static_cast<int>(type));
}

bool liesStrictlyIn(const engine::Rect& view, Vec2 pos) {
    return view.minX() < pos.x && pos.x < view.maxX() && view.minY() < pos.y && pos.y < view.maxY();
}

}  // namespace

// The figure also ends with its scene, unasked.
bool StatueCtrl::Record::isAddStatue() const {
    return obj && !obj->isLeaveScene();
}

void StatueCtrl::Record::hide() {
    if (isAddStatue()) SceneCtl::instance->removeStatue(obj.get());
    obj.reset();
}

void StatueCtrl::addStatue(STATUE_TYPE type, Int64 rid, std::optional<const proto::U17302*> champion) {
    if (const auto known = _statueList.find(type); known != _statueList.end()) {
        known->second.hide();
        _statueList.erase(known);
    }
    // Written even for a zero id, so that a late answer is refused. If player 7 is asked for and
    // then player 9, the answer for 7 finds 9 here and is dropped.
    _awaited[type] = rid;
    if (rid == Int64{} || !findRow(type)) return;

    // No argument asks the server side by id; a null pointer inside the argument asks nothing and
    // waits.
    if (!champion) {
        PlayerInfoCtrl::instance->getPlayerInfo(rid, guard([this, type, rid](const proto::U17302& player) {
                                                    // a later champion, or none, may have been named meanwhile
                                                    if (_awaited[type] == rid) setChampion(type, player);
                                                }));
    } else if (*champion) {
        setChampion(type, **champion);
    }
}

void StatueCtrl::setChampion(STATUE_TYPE type, const proto::U17302& player) {
    const config::StatueRow* row = findRow(type);
    if (!row) return;

    Record& record = _statueList[type];
    record.hide();  // the old champion may have gone up again while the new one's record was on its way
    record.info = ObjVo::from(data::ConstRef::to(player));
    SceneCtl::initRoleRes(*record.info);
    // The statue stands where its row says, not where the player is.
    record.info->x = row->pos.x;
    record.info->y = row->pos.y;
    // At least 1, even if the record's maximum is 0, so the figure does not start without hit
    // points.
    record.info->hp = std::max<int64_t>(record.info->hp_max, 1);
}

void StatueCtrl::checkStatueShow(const engine::Rect& view) {
    for (auto& [type, record] : _statueList) {
        const config::StatueRow* row = findRow(type);
        // A statue of another map needs no hiding here, since its figure ended with that map's
        // scene.
        if (!row || row->pos.map_id != MapCtl::instance->curId()) continue;

        if (!liesStrictlyIn(view, {row->pos.x, row->pos.y})) {
            record.hide();
        } else if (!record.isAddStatue()) {
            auto& statue = engine::checkedCast<Statue>(SceneCtl::instance->createStatue(*record.info));
            statue.setDesc(row->desc);
            record.obj = statue;
        }
    }
}

}  // namespace game
