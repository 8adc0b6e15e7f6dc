#pragma once

#include "lobby/lobby.h"

namespace zarn {

/// The main menu's tile. It connects to the two-player lobby and goes on to its tables.
class BriscolaMainButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER

public:
    explicit BriscolaMainButton(Lobby& lobby) : Screen(lobby.core.navigator), lobby_(lobby) {}

    Q_INVOKABLE void OnClick();

protected:
    void Start() override;

private:
    Lobby& lobby_;
};

} // namespace zarn
