// The chat window's private tab: the heads of the partners, their unread marks and the one talked to.
#include <algorithm>

#include "game/chat/ChatView.h"
#include "game/chat/ChatWindowTexts.h"
#include "game/main/MainTexts.h"
#include "util/tools/Ids.h"

namespace game {

namespace {
namespace Texts = ChatWindowTexts;
}  // namespace

void ChatView::redrawHeads() {
    _heads.setDataList(_siliaoRoleHeadArr);
}

// The result is an index into the heads, so it holds only until a head is added or erased.
std::optional<size_t> ChatView::getSiliaoHead(Int64 rid) const {
    const auto known = std::find_if(_siliaoRoleHeadArr.begin(), _siliaoRoleHeadArr.end(), [&](const SiliaoHead& head) {
        return util::Tools::isSameId(head.partner.rid, rid);
    });
    if (known == _siliaoRoleHeadArr.end()) return std::nullopt;
    return static_cast<size_t>(known - _siliaoRoleHeadArr.begin());
}

void ChatView::addSiliaoHead(const ChatPartner& partner, bool select, bool silent) {
    const std::optional<size_t> known = getSiliaoHead(partner.rid);
    // A partner already present keeps its stored record and its unread mark; a new one starts
    // unread unless it is selected at once or added silently.
    if (!known) _siliaoRoleHeadArr.push_back({.partner = partner, .unread = !select && !silent});
    redrawHeads();
    // For a known partner the stored record is used, not the one passed in. It is copied, so
    // itemSelect holds no reference into the list of heads.
    if (select) return itemSelect(known ? ChatPartner(_siliaoRoleHeadArr[*known].partner) : partner);
    if (!known && !silent) setSiLiaoTabRedPoint(true);
}

void ChatView::createSiliaoHead(const ChatPartner& partner) {
    addSiliaoHead(partner, false, false);
}

// An unknown partner erases nothing. The tab's mark is worked out again, as the erased head may
// have been the last unread one. The open talk is left alone; removeOnClick closes it.
void ChatView::deleteSiliaoHead(const ChatPartner& partner) {
    if (const std::optional<size_t> known = getSiliaoHead(partner.rid))
        _siliaoRoleHeadArr.erase(_siliaoRoleHeadArr.begin() + static_cast<std::ptrdiff_t>(*known));
    redrawHeads();
    setSiLiaoTabRedPoint();
}

void ChatView::itemSelect(const ChatPartner& partner) {
    for (SiliaoHead& head : _siliaoRoleHeadArr) {
        if (util::Tools::isSameId(head.partner.rid, partner.rid)) head.unread = false;
    }
    redrawHeads();
    // insert reports true only the first time, so history is requested once per partner. The id
    // stays in the set when the head is deleted, so adding the partner again does not repeat the
    // request.
    if (_isFirstSiliao.insert(partner.rid).second)
        ChatCtrl::instance->getChatServerHis(NoticeChannel::PRI_CHAT, partner.rid);
    if (_tag != ChatTab::siliao) selectedTag(ChatTab::siliao);
    _curSiliaoData = partner;
    setVisible("siliao_mc", true);
    setVisible("add_siliao_mc", false);
    setSiLiaoTabRedPoint();
    setPlaceholder(MainTexts::kPlaceholder);
    setBtnEnabled(true);
    updateSiliaoChatListView();
}

void ChatView::setSiLiaoTabRedPoint(bool force) {
    const bool unread = std::any_of(_siliaoRoleHeadArr.begin(), _siliaoRoleHeadArr.end(),
                                    [](const SiliaoHead& head) { return head.unread; });
    setVisible("slWarIcon", force || unread);
}

void ChatView::backAddFreindClick() {
    _curSiliaoData.reset();
    setVisible("siliao_mc", false);
    setVisible("add_siliao_mc", true);
    setPlaceholder(Texts::kChoosePartner);
    setBtnEnabled(false);
}

// The head goes first, because backAddFreindClick resets the partner that names it.
void ChatView::removeOnClick() {
    const std::optional<ChatPartner> partner = _curSiliaoData;
    if (partner) deleteSiliaoHead(*partner);
    backAddFreindClick();
}

}  // namespace game
