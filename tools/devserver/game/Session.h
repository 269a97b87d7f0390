// One client's connection to the game server, and how far its login has come.
#pragma once

#include "data/wire/Frames.h"
#include "data/wire/Message.h"
#include "devserver/store/Role.h"

namespace devserver {

enum class Stage { Connected, LoggedIn, Playing };

class Session {
public:
    Stage stage() const;
    /// Empty before `LoggedIn`.
    const std::string& account() const { return _account; }
    void logIn(std::string account) { _account = std::move(account); }

    /// Both throw before `Playing`.
    Role& role() const;
    template <class T>
    T& state() const {
        return role().state<T>();
    }

    void send(proto::MessageRef message);
    /// Floats `text` in the middle of the player's screen: the usual answer to a request that is refused. The notice
    /// format ends a text at an ASCII comma, full stop or brace.
    void notify(std::string_view text);
    /// The notice for a request whose change could not be saved: the system's own text, with its comma written full
    /// width, since an ASCII one would end it.
    static constexpr std::string_view kNotSaved = "系统忙，请稍后重试";

    /// The bytes that wait for the socket. Once a closed session has none left, the socket should close.
    std::string takeOutput() { return std::exchange(_output, {}); }
    bool isClosed() const { return _isClosed; }

private:
    friend class GameServer;

    proto::FrameReader _input;
    std::string _output;
    std::string _account;
    Role* _role = nullptr;
    bool _isClosed = false;
};

}  // namespace devserver
