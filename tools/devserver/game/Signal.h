// Lets later features hear of what an earlier one does, without the earlier one knowing them.
#pragma once

#include <functional>
#include <vector>

namespace devserver {

template <class... Args>
class Signal {
public:
    /// For a feature's `init`; features live as long as each other, so nothing is ever disconnected.
    void connect(std::function<void(Args...)> listener) { _listeners.push_back(std::move(listener)); }

    void operator()(Args... args) const {
        for (const auto& listener : _listeners) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> _listeners;
};

}  // namespace devserver
