// One role in a list of the friend window: portrait, name and level, and what its list shows of it (intimacy, power,
// offline time, hot chat, the enemy's last deed), with the actions that its list allows.
#pragma once

#include "game/base/UITemplate.h"
#include "game/friend/FriendModel.h"

namespace util {
class RichTextEx;
}

namespace game {

struct RelationRow {
    Relation viewIndex = Relation::Friend;
    RelationRecord playerInfo;
};

/// What a row says of how long ago something happened, as "30分钟" or "2小时以上".
std::string enemyEventAge(int64_t seconds);

/// The markup of a player's name, escaped, and level, as the friend window writes them; an offline friend's is grey.
std::string relationNameLine(const std::string& name, int64_t lev, bool offline = false);
/// The mark in "relationIcon" of the other relation that the role has with a player; hidden for none.
void showRelationMark(const LayoutOwner& owner, Relation other);

class RelationItem final : public TemplateWith<RelationRow> {
public:
    void init() override;
    void reset(RelationRow row);
    const RelationRecord& getData() const { return getParam().playerInfo; }

private:
    void openViewCallBack() override;
    void titleButtons();
    void showRelationIcon();
    void showOnline(bool online);
    void btnClickOne();
    void btnClickTwo();
    void openChat();
    void sendFlower();

    engine::Handle<util::RichTextEx> _name;
    bool _titled = false;
};

}  // namespace game
