#pragma once

#include "lobby/lobby.h"

namespace zarn {

/// The choice of a five-player variant. It connects to that variant's lobby and goes on to its tables.
class VarianteManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool regionPanel MEMBER regionPanel_ NOTIFY changed)
    Q_PROPERTY(QString region READ Region NOTIFY changed)

public:
    explicit VarianteManager(Lobby& lobby) : Screen(lobby.core.navigator), lobby_(lobby) {}

    QString Region() const { return lobby_.connection.region; }

    Q_INVOKABLE void OnClickVariante(const QString& variante);
    /// The empty name stands for the configured region.
    Q_INVOKABLE void OnClickRegion(const QString& region);
    void Back() override;

protected:
    void Start() override;

private:
    void Connect();
    Step ConnectAgain();

    Lobby& lobby_;
    bool regionPanel_ = false;
    Duration lastAttempt_{};
    Step retry_;
};

} // namespace zarn
