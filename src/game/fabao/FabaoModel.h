// The role's magic artefacts as the server last reported them, and the rules read from them and the artefact table:
// where each artefact tops out, which row it stands on, whether a feed can be paid, and how much experience a reply
// brought. A record is replaced by the next one for its id and never removed.
#pragma once

#include <map>
#include <optional>

#include "data/cfg/FaqiData.h"
#include "data/proto/proto_213.h"

namespace game {

struct FaqiTop {
    int step = 0;
    int star = 0;
    bool operator==(const FaqiTop&) const = default;
};

class FabaoModel {
public:
    /// Reads each artefact's top from the table.
    FabaoModel();

    void clear() { _msgDic.clear(); }
    void store(const proto::FaqiRecord& record) { _msgDic[record.id] = record; }

    /// Null for an artefact not yet claimed.
    const proto::FaqiRecord* getMsg(int64_t id) const;
    bool isAct(int64_t id) const { return getMsg(id) != nullptr; }
    /// Claimed and on its final row.
    bool isMax(int64_t id) const;
    /// The artefact's final row; none for an artefact that the table lacks.
    std::optional<FaqiTop> getMax(int64_t id) const;
    /// Null for a row that the table lacks.
    static const config::FaqiStar* getData(int64_t id, int64_t step, int64_t star);
    /// The row of the record, or of step 1, star 0 for an artefact not yet claimed; null when the table lacks it.
    const config::FaqiStar* getCurData(int64_t id) const;
    /// Claimed, not at the top, and the bag holds one feed's cost.
    bool canById(int64_t id) const;
    /// Some claimed artefact can be fed.
    bool can() const;

    /// The experience that a feed reply brought: the difference, or once a star or step has been passed what was
    /// missing of the old row and what the new one holds. Only the one row passed counts.
    static int64_t gainedExp(const proto::FaqiRecord& old, const proto::FaqiRecord& now);

    const std::map<int, proto::FaqiRecord>& records() const { return _msgDic; }

private:
    std::map<int, proto::FaqiRecord> _msgDic;
    std::map<int, FaqiTop> _maxDic;
};

}  // namespace game
