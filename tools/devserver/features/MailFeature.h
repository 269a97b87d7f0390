// The mailboxes: one for each role, kept with it, and the one way for other features to send a role a mail.
#pragma once

#include "data/proto/proto_152.h"
#include "devserver/game/GameFeature.h"

namespace devserver {

struct Mailbox {
    static constexpr std::string_view kKey = "mail";
    static constexpr size_t kMostMails = 100;  ///< Of mails with nothing to claim; those that carry some all stay.

    std::vector<proto::MailRecord> mails;
    uint32_t lastId = 0;
    bool welcomed = false;
    FIELDS(mails, lastId, welcomed)
};

class MailFeature final : public GameFeature {
public:
    /// Puts the mail into the role's box with a fresh id and the time, and tells the role at once when it plays. A full
    /// box lets its oldest mail with nothing to claim go first, and tells the role of that too; with none such, it
    /// grows past its size.
    void deliver(Int64 roleId, proto::MailRecord mail);

private:
    void init() override;
    void onEnterPlay(Session& player) override;

    void onList(Session& player, const proto::P15200&);
    void onRead(Session& player, const proto::P15205& request);
    void onClaim(Session& player, const proto::P15208& request);
    void onDelete(Session& player, const proto::P15203& request);
    void onClaimAll(Session& player, const proto::P15210&);

    /// Pays what the mail carries; false, with nothing paid, when the bag lacks the room.
    bool payOut(Session& player, proto::MailRecord& mail);
    Mailbox* boxOf(Int64 roleId);
};

}  // namespace devserver
