// What the game tells the player, heard as it is said. The centre's texts rise one every tenth frame, so a look at the
// screen a fixed number of frames after an action sees one only in some phases of that count: a check that a notice
// is (or is not) said hears it here instead, whatever the frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/NoticeEvent.h"
#include "sys/Scope.h"

namespace support {

class HeardNotices {
public:
    /// Hears from now on, until it ends: the texts that the client itself says on every channel, the boxes' texts,
    /// and the atoms of the rows of `NoticeData` that are queued. A notice of the server goes to the records without
    /// an event and is not heard here: read it from the messages that the scenario's peer sent.
    HeardNotices() {
        _scope.listen(game::NoticeEvent::ADD_MSG_TO_NOTICE_BY_CHANNEL,
                      [this](const game::ChannelNotice& notice) { _said.push_back(notice.contens); });
        _scope.listen(game::NoticeEvent::SHOW_POP_PANEL_MSG,
                      [this](const game::PopMsgParam& box) { _said.push_back(box.contens); });
        _scope.listen(game::NoticeEvent::ADD_MSG_TO_NOTICE,
                      [this](const game::AtomNotice& row) { _said.push_back(row.atom); });
    }

    /// Whether a text said since the start or the last `clear` holds `part`.
    bool heard(std::string_view part) const {
        for (const std::string& said : _said) {
            if (said.find(part) != std::string::npos) return true;
        }
        return false;
    }
    const std::vector<std::string>& said() const { return _said; }
    void clear() { _said.clear(); }

private:
    sys::Scope _scope;
    std::vector<std::string> _said;
};

}  // namespace support
