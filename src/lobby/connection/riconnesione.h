#pragma once

#include "lobby/lobby.h"

namespace zarn {

// What the player reads of the connection.
QString CauseText(DisconnectCause cause);
QString StateText(ClientState state);
QString ReachabilityText(Reachability reachability);

/// Covers the scene after the connection has dropped, until the player is back in the lobby or at his table.
class Riconnesione : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString state READ State NOTIFY changed)
    Q_PROPERTY(QString internetState READ InternetState NOTIFY changed)
    Q_PROPERTY(bool connecting READ Connecting NOTIFY changed)
    Q_PROPERTY(bool hasTable READ HasTable NOTIFY changed)

public:
    static constexpr char Path[] = "Riconnessione/PrefabRiconnessione";
    struct Arguments {
        DisconnectCause cause;
    };

    Riconnesione(Lobby& lobby, Arguments arguments);

    QString Message() const { return "VERIFICA LA TUA CONNESSIONE\n" + CauseText(cause_); }
    QString State() const { return StateText(lobby_.rooms.State()); }
    QString InternetState() const { return ReachabilityText(lobby_.core.platform.device.InternetReachability()); }
    bool Connecting() const { return lobby_.rooms.IsConnected(); }
    bool HasTable() const { return !lobby_.rooms.CurrentRoom().name.isEmpty(); }

    /// Back to the lobby, giving up the table.
    Q_INVOKABLE void OnClickRiconnessione();
    Q_INVOKABLE void OnckickRejoin();
    void Back() override { navigator.LoadScene("Menu"); }

protected:
    void Start() override;

private:
    Step WatchReachability();

    Lobby& lobby_;
    DisconnectCause cause_;
};

} // namespace zarn
