// A screen. Its constructor builds it and starts its listeners, timers and music; its death stops them all.
#pragma once

#include "lib/tarvel/base/shell.hpp"

namespace ombrax {

class Content {
public:
    virtual ~Content() = default;

    Group displayObject;

protected:
    explicit Content(Shell& shell) : shell(shell) {}

    // Listens for as long as the screen is shown.
    template <class Name, class Listener>
    void listen(Name name, Listener listener) {
        listeners_.push_back(shell.dispatcher.listen(name, std::move(listener)));
    }

    Shell& shell;

private:
    std::vector<Handle> listeners_;
};

using ContentFactory = std::unique_ptr<Content>(Shell& shell);

ContentFactory createCorporate, createTitle, createMainMenu, createGamePlay, createGameReplay, createGameOver,
    createEnding, createEndingDigest, createReplayList, createDebug;

} // namespace ombrax
