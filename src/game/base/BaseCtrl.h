// The base of every feature's controller: the one object that owns the feature's model and views, handles its server
// messages and sends its requests. Other features reach it as `MailCtrl::instance->`.
//
//     class MailCtrl final : public BaseCtrl<MailCtrl> {
//         void init() override { registerGameNetCallback(&MailCtrl::onMailDataList); }
//         void onMailDataList(const proto::U15201& list);
//     };
#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include "data/wire/Message.h"
#include "engine/base/Singleton.h"
#include "game/network/MessageReach.h"
#include "sys/Module.h"

namespace game {

class LayoutOwner;

/// What a controller has apart from `instance`; the base of a sub-controller that needs none.
class Controller : public sys::Module {
public:
    /// The controller's one view of type `T`: made on first use and kept until the controller ends at a restart. A
    /// feature opens, refreshes and closes its screens through this alone: `view<SkillView>().open()`. Opening a view
    /// that is loading or open only replaces its parameter, and a view may close itself from its own callbacks.
    template <class T>
    T& view() {
        if (engine::Object* kept = findView(typeid(T))) return static_cast<T&>(*kept);
        engine::Owned<T> made = engine::make<T>();
        T& fresh = *made;
        initView(fresh);
        keepView(typeid(T), std::move(made));
        return fresh;
    }
    /// The view of type `T` once it has been made, open or not; null before its first use. For closing a view
    /// without making it.
    template <class T>
    T* madeView() const {
        return static_cast<T*>(findView(typeid(T)));
    }
    /// The view of type `T` while it is open, or null: for what only an open view needs, such as a refresh.
    template <class T>
    T* shown() const {
        T* kept = madeView<T>();
        return kept && kept->isOpen() ? kept : nullptr;
    }
    /// A new view of type `T` for one showing, for a dialog that several callers open with a parameter or that may
    /// show several times at once (a question, an alert, a tip beside a tip). The controller lets go of it in the
    /// frame after it has closed, and at the latest when the controller ends.
    template <class T>
    T& addView() {
        engine::Owned<T> made = engine::make<T>();
        T& fresh = *made;
        initView(fresh);
        keepShowing(std::move(made), [](const engine::Object& kept) { return static_cast<const T&>(kept).isClose(); });
        return fresh;
    }

    /// Dropped without a word while there is no connection.
    template <proto::ClientMessage P>
    static void sendGameNetProto(const P& message) {
        send(message);
    }

protected:
    /// The message's id comes from the method's parameter. The handler ends with the controller. Throws when any
    /// controller handles that id already. A handler that does more than change its feature says so with its reach:
    /// `registerGameNetCallback(&SceneCtl::onChangeSceneCb, MessageReach::Scene)`.
    template <class Self, proto::ServerMessage U>
    void registerGameNetCallback(void (Self::*method)(const U&), MessageReach reach = MessageReach::Feature) {
        registerGameNetCallback<U>(method, reach);
    }
    /// For a lambda, or a method that serves several messages or ignores its message:
    /// `registerGameNetCallback<proto::U10012>(&LoginCtrl::sendRoleListRequest)`.
    template <proto::ServerMessage U, class F>
    void registerGameNetCallback(F handler, MessageReach reach = MessageReach::Feature) {
        addHandler(
            U::kName.id,
            [handler = bind(handler)](proto::MessageRef message) mutable {
                sys::callWithOrWithout(handler, message.as<U>());
            },
            reach);
    }

private:
    struct KeptView {
        const std::type_info* type;
        engine::Handle<engine::Object> view;
    };

    static void send(proto::MessageRef message);
    void addHandler(uint16_t id, std::function<void(proto::MessageRef)> handler, MessageReach reach);
    struct ShowingView {
        engine::Owned<engine::Object> view;
        bool (*isClosed)(const engine::Object&);
    };

    static void initView(LayoutOwner& view);
    engine::Object* findView(const std::type_info& type) const;
    void keepView(const std::type_info& type, engine::Owned<engine::Object> view);
    void keepShowing(engine::Owned<engine::Object> view, bool (*isClosed)(const engine::Object&));
    void letGoOfClosed();

    std::vector<KeptView> _views;
    std::vector<ShowingView> _showing;
    sys::TimerId _showingCheck = 0;  ///< Runs every frame while `_showing` has views.
    bool _endsShowing = false;       ///< The scope lets go of `_showing` when it ends.
};

template <class Self>
class BaseCtrl : public Controller, public engine::Singleton<Self> {
protected:
    /// `instance` still works in `clean`, and is free for the successor straight after.
    void onRetire() override {
        Controller::onRetire();
        this->releaseInstance();
    }
};

}  // namespace game
