// The base of every feature's controller: the one object that owns the feature's model and views, handles its server
// messages and sends its requests. Other features reach it as `MailCtrl::instance->`.
//
//     class MailCtrl final : public BaseCtrl<MailCtrl> {
//         void init() override { registerGameNetCallback(&MailCtrl::onMailDataList); }
//         void onMailDataList(const proto::U15201& list);
//     };
#pragma once

#include "data/wire/Message.h"
#include "engine/base/Singleton.h"
#include "sys/Module.h"

namespace game {

/// What a controller has apart from `instance`; the base of a sub-controller that needs none.
class Controller : public sys::Module {
public:
    /// Dropped without a word while there is no connection.
    template <proto::ClientMessage P>
    static void sendGameNetProto(const P& message) {
        send(message);
    }

protected:
    /// The message's id comes from the method's parameter. The handler ends with the controller. Throws when any
    /// controller handles that id already.
    template <class Self, proto::ServerMessage U>
    void registerGameNetCallback(void (Self::*method)(const U&)) {
        registerGameNetCallback<U>(method);
    }
    /// For a lambda, or a method that serves several messages or ignores its message:
    /// `registerGameNetCallback<proto::U10012>(&LoginCtrl::sendRoleListRequest)`.
    template <proto::ServerMessage U, class F>
    void registerGameNetCallback(F handler) {
        addHandler(U::kName.id, [handler = bind(handler)](proto::MessageRef message) mutable {
            sys::callWithOrWithout(handler, message.as<U>());
        });
    }

private:
    static void send(proto::MessageRef message);
    void addHandler(uint16_t id, std::function<void(proto::MessageRef)> handler);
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
