/*
 * Draws one row from its place in a list shared by all rows of a drawing, and turns touches into
 * selecting, opening and reporting the mail as read. The same row is filled again for other mails,
 * so reset must set everything that a former mail may have left. The shared list is not updated
 * after the drawing, which is why the read state comes from the controller's model.
 */
#include "game/mail/MailItem.h"

#include <fmt/chrono.h>

#include "data/cfg/Lang.h"
#include "engine/base/Clock.h"
#include "engine/scene/Sprite.h"
#include "game/mail/MailCtrl.h"
#include "game/mail/MailTexts.h"
#include "game/mail/MailView.h"
#include "game/notice/NoticeStrDecode.h"
#include "sys/Time.h"
#include "util/Markup.h"
#include "util/RichTextEx.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/mail.csprite";

// "Today" is judged by the server's time. Otherwise the date is padded with zeros; tm_year counts
// from 1900 and tm_mon from 0, so 124, 2 and 5 give "2024/03/05".
std::string dateOf(int64_t sendTime) {
    if (isSameLocalDay(sendTime, sys::Time::instance->getServerTime())) return config::lang[MailTexts::kToday];
    const std::tm date = engine::Clock::instance->localDate(sendTime);
    return fmt::format("{:04}/{:02}/{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

}  // namespace

std::string mailBodyMarkup(const proto::MailRecord& mail) {
    return NoticeStrDecode::strDecode(mail.content).markup;
}

std::string mailPreviewMarkup(const proto::MailRecord& mail) {
    std::string markup = mailBodyMarkup(mail);
    std::erase_if(markup, [](char c) { return c == '\n' || c == '\r'; });
    constexpr std::string_view kBreak = "<br>";
    // Each search starts again from the front, so a tag that forms when its surroundings close up
    // is removed too: "<b<br>r>" becomes "<br>" and then nothing.
    for (size_t found; (found = markup.find(kBreak)) != std::string::npos;) markup.erase(found, kBreak.size());
    return markup;
}

MailItem::MailItem(MailView* owner) : _owner(owner) {}

void MailItem::init() {
    _uiPath = "src/data/ui/mail/MailItem";
    on("EnvelopeOnTouch", [this](engine::Widget&, engine::TouchPhase phase) { EnvelopeOnTouch(phase); });
}

// Takes the row by value, so openViewCallBack can pass in the row's own parameter.
void MailItem::reset(MailRow row) {
    _param = std::move(row);
    const proto::MailRecord& mail = getParam().mail();
    setText("mailName", mail.subject);

    const std::string preview = mailPreviewMarkup(mail);
    // The first fill converts the template's plain text into a rich text; later fills only give
    // that one new content.
    if (_preview) {
        _preview->reset(preview);
    } else {
        _preview = util::Tools::ConvertTextToRichText(get<engine::Text>("mailMsg"), preview, true).richText;
    }

    // A mail read since the drawing still has the old status in the shared list, so the model's
    // copy wins. The shared one serves when the mail is no longer held.
    const proto::MailRecord* held = MailCtrl::instance->model().find(mail.id);
    showEnvelope((held ? held->status : mail.status) == 1);
    // The name goes into markup, so it is escaped to show as plain characters.
    const std::string sender = config::lang.format(MailTexts::kSender, util::escapeMarkup(mail.from_name));
    if (_sender) {
        _sender->reset(sender);
    } else {
        _sender = util::Tools::ConvertTextToRichText(get<engine::Text>("sender"), sender, true).richText;
    }
    setText("time", dateOf(mail.send_time));
    // A reused row may still carry the highlight of its former mail.
    selected(false);
}

void MailItem::selected(bool flag) {
    setVisible("tab_s", flag);
}

void MailItem::onMailOpenStatus() {
    showEnvelope(true);
}

void MailItem::showEnvelope(bool open) {
    get<engine::Sprite>("SprIsOpen").loadCSprite(kSheet, open ? "openenvelope.png" : "closeenvelope.png");
}

// Pressing highlights the row, and lifting the finger or a cancelled touch clears it. Only a
// completed touch opens the mail and sends the read request, even for a mail already read.
void MailItem::EnvelopeOnTouch(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::BEGAN:
            if (_owner) _owner->selectItem(*this);
            break;
        case engine::TouchPhase::ENDED: {
            selected(false);
            // Taken before the mail opens, so that the request does not depend on what this row
            // shows afterwards.
            const Int64 id = mailId();
            if (_owner) _owner->selectedTouchItem(getParam());
            MailCtrl::instance->onViewMailData(id);
            break;
        }
        case engine::TouchPhase::CANCELED: selected(false); break;
        case engine::TouchPhase::MOVED: break;
    }
}

}  // namespace game
