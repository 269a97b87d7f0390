// The titles that the role owns, as the server last reported each of them. It changes only by the server's messages.
#pragma once

#include <map>

#include "data/proto/proto_163.h"

namespace game {

class TitleModel {
public:
    /// Replaces what was held under the title's id.
    void store(const proto::TitleOwned& title) { _titles[title.id] = title; }
    void remove(int id) { _titles.erase(id); }
    /// Null for a title that the role does not own.
    const proto::TitleOwned* find(int id) const;
    /// By id.
    const std::map<int, proto::TitleOwned>& titles() const { return _titles; }

private:
    std::map<int, proto::TitleOwned> _titles;
};

}  // namespace game
