// The mailboxes. A mail is read, claimed and deleted only by the role it was sent to; a claim pays once, and only when
// the bag has room for all that the mail carries. A new role finds a welcome mail with a gift. A box holds a bounded
// number of mails that have nothing to claim, as a real server's does: a role whose bag stays full would otherwise
// gather a mail for each drop; a mail that still carries something is never let go for room.
#include "devserver/features/MailFeature.h"

#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "data/wire/Codec.h"
#include "devserver/bag/BagFeature.h"

namespace devserver {
namespace {

constexpr int kWelcomeTemplate = 2;
constexpr proto::MailRecord::Item kWelcomeGift[] = {{3400001, 1, 10, {}}, {4000011, 1, 20, {}}};
/// Whether the attachments have been paid out.
constexpr int8_t kClaimed = 1;

auto byId(Int64 id) {
    return [id](const proto::MailRecord& mail) { return mail.id == id; };
}

proto::MailRecord* findMail(Mailbox& box, Int64 id) {
    const auto mail = std::ranges::find_if(box.mails, byId(id));
    return mail == box.mails.end() ? nullptr : &*mail;
}

}  // namespace

void MailFeature::init() {
    handle(&MailFeature::onList);
    handle(&MailFeature::onRead);
    handle(&MailFeature::onClaim);
    handle(&MailFeature::onDelete);
    handle(&MailFeature::onClaimAll);
}

void MailFeature::onEnterPlay(Session& player) {
    Role& role = player.role();
    if (std::exchange(role.state<Mailbox>().welcomed, true)) return;
    deliver(role.id, {.from_name = "青丘仙使",
                      .subject = "欢迎来到青丘",
                      .content = fmt::format("{{mail,{}}}{{role,{},{},{}}}", kWelcomeTemplate, role.id.high,
                                             role.id.low, role.name),
                      .items = {std::begin(kWelcomeGift), std::end(kWelcomeGift)}});
}

void MailFeature::deliver(Int64 roleId, proto::MailRecord mail) {
    Mailbox* box = boxOf(roleId);
    if (!box) return;
    mail.id = Int64{roleId.low, ++box->lastId};
    mail.to_rid = roleId;
    mail.send_time = static_cast<int32_t>(server().now());
    mail.status = 0;
    mail.attach_status = 0;
    Session* player = server().findPlayer(roleId);
    // Room is made from the oldest mails with nothing left to claim. What a mail still carries is the role's, such as
    // a sale's proceeds: while every mail holds some, the box takes the new one past its size.
    while (box->mails.size() >= Mailbox::kMostMails) {
        const auto oldest = std::ranges::find_if(box->mails, [](const proto::MailRecord& held) {
            return held.items.empty() || held.attach_status == kClaimed;
        });
        if (oldest == box->mails.end()) break;
        if (player) player->send(proto::U15204{{{oldest->id}}});
        box->mails.erase(oldest);
    }
    box->mails.push_back(mail);
    if (player) player->send(proto::U15202{{mail}});
}

Mailbox* MailFeature::boxOf(Int64 roleId) {
    Role* role = server().store().roles.find(roleId);
    return role ? &role->state<Mailbox>() : nullptr;
}

// A box whose mails all still carry something may hold more than one answer can: so the list goes in as many answers
// as it needs, each well within a frame, and the client adds them up. Half a frame of mails is far fewer than a
// list's count allows.
void MailFeature::onList(Session& player, const proto::P15200&) {
    constexpr size_t kMostPageBytes = proto::kMaxFrameLength / 2;
    const std::vector<proto::MailRecord>& mails = player.state<Mailbox>().mails;
    proto::U15201 page;
    size_t pageBytes = 0;
    for (const proto::MailRecord& mail : mails) {
        const size_t bytes = proto::encode(proto::U15202{{mail}}).size();
        if (!page.mails.empty() && pageBytes + bytes > kMostPageBytes) {
            player.send(page);
            page.mails.clear();
            pageBytes = 0;
        }
        page.mails.push_back(mail);
        pageBytes += bytes;
    }
    if (!page.mails.empty() || mails.empty()) player.send(page);
}

void MailFeature::onRead(Session& player, const proto::P15205& request) {
    proto::U15206 read;
    for (const proto::MailId& entry : request.ids) {
        proto::MailRecord* mail = findMail(player.state<Mailbox>(), entry.id);
        if (!mail) continue;
        mail->status = 1;
        read.ids.push_back(entry);
    }
    if (!read.ids.empty()) player.send(read);
}

void MailFeature::onClaim(Session& player, const proto::P15208& request) {
    proto::MailRecord* mail = findMail(player.state<Mailbox>(), request.id);
    if (!mail) return;
    if (!payOut(player, *mail)) return player.notify(BagFeature::kNoRoom);
    player.send(proto::U15209{request.id});
}

void MailFeature::onDelete(Session& player, const proto::P15203& request) {
    Mailbox& box = player.state<Mailbox>();
    proto::U15204 deleted;
    for (const proto::MailId& entry : request.ids) {
        const proto::MailRecord* mail = findMail(box, entry.id);
        // What has not been claimed stays, so that nothing is lost to a deletion.
        if (!mail || (!mail->items.empty() && mail->attach_status != kClaimed)) continue;
        std::erase_if(box.mails, byId(entry.id));
        deleted.ids.push_back(entry);
    }
    if (!deleted.ids.empty()) player.send(deleted);
}

void MailFeature::onClaimAll(Session& player, const proto::P15210&) {
    Mailbox& box = player.state<Mailbox>();
    proto::U15204 deleted;
    bool bagFull = false;
    for (proto::MailRecord& mail : box.mails) {
        if (payOut(player, mail)) {
            deleted.ids.push_back({mail.id});
        } else {
            bagFull = true;
        }
    }
    std::erase_if(box.mails, [](const proto::MailRecord& mail) { return mail.attach_status == kClaimed; });
    if (!deleted.ids.empty()) player.send(deleted);
    if (bagFull) player.notify("背包空间不足，部分邮件未能领取");
}

bool MailFeature::payOut(Session& player, proto::MailRecord& mail) {
    if (mail.attach_status == kClaimed) return true;
    config::Gains gains;
    for (const proto::MailRecord::Item& item : mail.items) {
        const bool known = config::AttrData.DATA3.find(item.base_id) || config::ItemData.DATA1.find(item.base_id);
        if (known && item.quantity > 0) gains.push_back({item.base_id, item.bind, item.quantity});
    }
    if (!BagFeature::hasRoom(player, gains)) return false;
    server().feature<BagFeature>().give(player, gains);
    mail.attach_status = kClaimed;
    return true;
}

namespace {
const GameFeature::Registration<MailFeature> kMailFeatureRegistration;
}  // namespace

}  // namespace devserver
