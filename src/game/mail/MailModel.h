// The mailbox as the server last reported it: the mails held, their order, and what the main screen's button needs.
#pragma once

#include <optional>
#include <vector>

#include "data/proto/proto_152.h"

namespace game {

using MailList = std::vector<proto::MailRecord>;

/// Unread before read, newer before older.
void sortMails(MailList& mails);

/// Whether both times fall on the same local date: the date column says "today" for such a mail.
bool isSameLocalDay(int64_t time, int64_t now);

class MailModel {
public:
    /// The list is asked for afresh: nothing is held until its answers come.
    void forgetMails() { _mailListData.clear(); }
    /// An answer with the full list, or a part of it, is added to what is held; a mail held already is kept once.
    void addListed(const MailList& mails);
    /// A new mail goes first; one of an id already held takes the place of the old copy.
    void push(const proto::MailRecord& mail);
    /// Returns whether it was held.
    bool remove(Int64 id);
    /// Returns whether it was held.
    bool markRead(Int64 id);
    void clean();

    bool has(Int64 id) const { return find(id) != nullptr; }
    const proto::MailRecord* find(Int64 id) const;
    bool hasUnread() const;
    const MailList& mails() const { return _mailListData; }
    void sort() { sortMails(_mailListData); }

    /// The count of the last answer with the list, and whether the box then held an unread mail; what the main screen
    /// shows before the next list arrives.
    int lastListCount() const { return _mailNum; }
    int lastListStatus() const { return _mailStauts; }

private:
    MailList _mailListData;
    int _mailNum = 0;
    int _mailStauts = 0;
};

}  // namespace game
