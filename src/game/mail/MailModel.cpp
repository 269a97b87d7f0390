/*
 * Holds the mails in one vector in which an id stands once: listed mails with a known id are
 * skipped, while a pushed one replaces the old copy. Sorting happens only on request. The last
 * answer's count and unread flag are kept apart, so they survive forgetMails.
 */
#include "game/mail/MailModel.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/Clock.h"

namespace game {
namespace {

auto byId(Int64 id) {
    return [id](const proto::MailRecord& mail) { return mail.id == id; };
}

}  // namespace

void sortMails(MailList& mails) {
    // Status 0 sorts before 1, then later times first: read at 300, unread at 100 and unread at
    // 200 become unread 200, unread 100, read 300. Equal mails keep their order.
    std::ranges::stable_sort(mails, [](const proto::MailRecord& a, const proto::MailRecord& b) {
        if (a.status != b.status) return a.status < b.status;
        return a.send_time > b.send_time;
    });
}

bool isSameLocalDay(int64_t time, int64_t now) {
    const std::tm a = engine::Clock::instance->localDate(time);
    const std::tm b = engine::Clock::instance->localDate(now);
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

void MailModel::addListed(const MailList& mails) {
    // A large box comes in thousands, so the ids held are looked up in a set.
    std::unordered_set<uint64_t> held;
    for (const proto::MailRecord& mail : _mailListData) held.insert(mail.id.number());
    for (const proto::MailRecord& mail : mails) {
        // Inserting fails for a known id, which also catches a repeat within the same answer.
        if (held.insert(mail.id.number()).second) _mailListData.push_back(mail);
    }
    // The count covers this answer alone, the flag all held mails: 50 listed onto 100 held, 10 of
    // them known, gives 140 held but a count of 50.
    _mailNum = static_cast<int>(mails.size());
    _mailStauts = hasUnread() ? 1 : 0;
}

void MailModel::push(const proto::MailRecord& mail) {
    // The argument must not refer to a held mail, since erasing would move or destroy it.
    std::erase_if(_mailListData, byId(mail.id));
    _mailListData.insert(_mailListData.begin(), mail);
}

bool MailModel::remove(Int64 id) {
    return std::erase_if(_mailListData, byId(id)) > 0;
}

bool MailModel::markRead(Int64 id) {
    const auto mail = std::ranges::find_if(_mailListData, byId(id));
    if (mail == _mailListData.end()) return false;
    mail->status = 1;
    return true;
}

void MailModel::clean() {
    _mailListData.clear();
    _mailNum = 0;
    _mailStauts = 0;
}

// The pointer leads into the vector and holds only until mails are added, removed or sorted.
const proto::MailRecord* MailModel::find(Int64 id) const {
    const auto mail = std::ranges::find_if(_mailListData, byId(id));
    return mail == _mailListData.end() ? nullptr : &*mail;
}

bool MailModel::hasUnread() const {
    return std::ranges::any_of(_mailListData, [](const proto::MailRecord& mail) { return mail.status == 0; });
}

}  // namespace game
