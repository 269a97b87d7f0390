// Every record of courtship, marriage, the child and the toy that the server has sent, for the controller that fills
// it and the screens that draw from it. It holds no rules: it stores, merges and queues, and fires a few events when
// its lists change. Getters give the held records themselves.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/proto/proto_173.h"
#include "data/proto/proto_309.h"
#include "data/proto/proto_314.h"
#include "data/proto/proto_318.h"

namespace game {

/// A kind of show-love packet's count today.
struct ShowLoveTimes {
    int type = 0;
    int num = 0;
    int max = 0;
};

class MarryModel {
public:
    /// Merges a page's entries by `rank`: a rank held before is replaced, nothing is removed.
    void setDeclarationList(const proto::U30902& page);
    const std::map<int, proto::U30902::Entry>& getDeclarationList() const { return _declarations; }
    void setSelfDeclaration(const proto::U30956& own) { _selfDeclaration = own; }
    const std::optional<proto::U30956>& getSelfDeclaration() const { return _selfDeclaration; }

    void setOverData(const proto::U30905& overview) { _overview = overview; }
    const proto::U30905& getOverData() const { return _overview; }
    /// The couple's intimacy, as the friends' list reports it.
    void setIntimacy(uint32_t intimacy) { _overview.intimacy = intimacy; }
    void setTargetData(const proto::U17302& partner) { _partner = partner; }
    const std::optional<proto::U17302>& getTargetData() const { return _partner; }

    /// Queues a confession and fires `EXPRESS_RECEIVE_INFO` with the queue's length.
    void addExpressReceiveInfo(const proto::U30907& confession);
    /// The first confession that waits.
    const proto::U30907* getExpressReceiveInfo() const;
    /// Takes the confession of `rid` out of the queue, leaving the others waiting; fires nothing.
    void removeExpressReceiveInfo(Int64 rid);
    /// Empties the queue; fires nothing.
    void setExpressReceiveInfo() { _confessions.clear(); }
    size_t expressCount() const { return _confessions.size(); }
    void setAgreeExpressInfo(const proto::U30916& accepted) { _agreedConfession = accepted; }
    const std::optional<proto::U30916>& getAgreeExpressInfo() const { return _agreedConfession; }

    /// The one proposal slot; a newer proposal replaces the held one.
    void setMarryReceiveInfo(std::optional<proto::U30911> proposal) { _proposal = std::move(proposal); }
    const std::optional<proto::U30911>& getMarryReceiveInfo() const { return _proposal; }
    void setAgreeMarryInfo(const proto::U30917& accepted) { _agreedProposal = accepted; }
    const std::optional<proto::U30917>& getAgreeMarryInfo() const { return _agreedProposal; }
    void setDivorceInfo(std::optional<proto::U30914> request) { _divorce = std::move(request); }
    const std::optional<proto::U30914>& getDivorceInfo() const { return _divorce; }

    void setGlamourInfo(const proto::U30951& charm) { _charm = charm; }
    const std::optional<proto::U30951>& getGlamourInfo() const { return _charm; }
    /// Appends a gift and fires `RECEIVE_GLAMOUR_INFO` with the list's length.
    void addGlamourReceiveInfo(const proto::U30953& gift);
    const std::vector<proto::U30953>& getGlamourReceiveInfo() const { return _receivedFlowers; }
    /// Once the list has been seen: empties it and fires `RECEIVE_GLAMOUR_INFO` with 0.
    void clearGlamourReceiveInfo();
    void setFlowerTargetData(std::optional<proto::U17302> role) { _flowerTarget = std::move(role); }
    const std::optional<proto::U17302>& getFlowerTargetData() const { return _flowerTarget; }

    void setRedBagData(const proto::U30933& packet) { _redBag = packet; }
    const std::optional<proto::U30933>& getRedBagData() const { return _redBag; }
    /// By packet kind, a row of `MarryData.DATA12`.
    void setDogFoodNotice(std::map<int, int> notices) { _dogFoodNotice = std::move(notices); }
    const std::optional<std::map<int, int>>& getDogFoodNotice() const { return _dogFoodNotice; }
    void setShowLoveTimeData(std::map<int, ShowLoveTimes> counts) { _showLoveTimes = std::move(counts); }
    const std::optional<std::map<int, ShowLoveTimes>>& getShowLoveTimeData() const { return _showLoveTimes; }

    void setTokensData(const proto::U30921& tokens) { _tokens = tokens; }
    const std::optional<proto::U30921>& getTokensData() const { return _tokens; }

    /// Sets the shown skin (firing `SYNC_CHILDREN_SKIN`), adds or replaces the listed children, then fires
    /// `SYNC_CHILDREN_LIST`; a child missing from the list stays.
    void setChildrenList(const proto::U31401& children);
    const proto::MarryLevel* getChildData(int id) const;
    const std::map<int, proto::MarryLevel>& getChildren() const { return _children; }
    void setChildrenData(const proto::MarryLevel& child);
    void setChildrenShowSkin(int skin);
    std::optional<int> getChildrenShowSkin() const { return _childSkin; }
    /// Fires `SYNC_CHILD_COND_DATA`, then `SYNC_TOY_COND_DATA`.
    void setChildCondData(const proto::MarryLevel& condition);
    const proto::MarryLevel* getChildCondData(int id) const;
    /// A toy's unlock reads the same condition levels.
    const proto::MarryLevel* getToyCondData(int id) const { return getChildCondData(id); }

    void setToysList(const proto::U31801& toys);
    const proto::MarryLevel* getToyData(int id) const;
    void setToysData(const proto::MarryLevel& toy);
    void setToysShowSkin(int skin);
    std::optional<int> getToysShowSkin() const { return _toySkin; }

    void clean() { *this = MarryModel(); }

private:
    std::map<int, proto::U30902::Entry> _declarations;
    std::optional<proto::U30956> _selfDeclaration;
    proto::U30905 _overview;
    std::optional<proto::U17302> _partner;
    std::vector<proto::U30907> _confessions;
    std::optional<proto::U30916> _agreedConfession;
    std::optional<proto::U30911> _proposal;
    std::optional<proto::U30917> _agreedProposal;
    std::optional<proto::U30914> _divorce;
    std::optional<proto::U30951> _charm;
    std::vector<proto::U30953> _receivedFlowers;
    std::optional<proto::U17302> _flowerTarget;
    std::optional<proto::U30933> _redBag;
    std::optional<std::map<int, int>> _dogFoodNotice;
    std::optional<std::map<int, ShowLoveTimes>> _showLoveTimes;
    std::optional<proto::U30921> _tokens;
    std::map<int, proto::MarryLevel> _children;
    std::optional<int> _childSkin;
    std::map<int, proto::MarryLevel> _conditions;
    std::map<int, proto::MarryLevel> _toys;
    std::optional<int> _toySkin;
};

}  // namespace game
