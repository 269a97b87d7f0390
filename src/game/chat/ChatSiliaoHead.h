// The private tab's partners: a head for each player talked with in this run, with a mark while their lines are
// unread, and the friend picker that adds a friend as a partner.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/ItemTemplate.h"
#include "game/chat/ChatMsgRecord.h"
#include "game/friend/FriendModel.h"

namespace game {

/// A partner of the private tab, and whether its lines wait unread.
struct SiliaoHead {
    ChatPartner partner;
    bool unread = false;
};

/// One head in the partner list: a tap opens the talk, the cross removes the head.
class ChatAddSiliaoItemView final : public ItemOf<SiliaoHead> {
public:
    void init() override;
    void setRedPoint(bool on);
    bool getRedPointState() const;

private:
    void onFlush() override;
    void chooseOnClick();
    void onRemoveClick();
};

/// One friend in the friend picker, with a button that adds the friend as a partner without opening the talk.
class ChatSiliaoFriendItemView final : public TemplateWith<RelationRecord> {
public:
    void init() override;
    float getHeight() const;
    const RelationRecord& getData() const { return getParam(); }

private:
    void openViewCallBack() override;
    void addOnClick();
};

/// The friend picker of the private tab: the friend list, from the top, 85 px a row.
class ChatSiliaoFriendAddView final : public BaseView {
public:
    static constexpr float kRowHeight = 85;

    void init() override;

private:
    void openViewCallBack() override;
};

}  // namespace game
