#pragma once

#include "lobby/lobby.h"
#include "rules/duel/briscola_score.h"

namespace zarn {

/// One player on the result panel.
struct RisultatoPlayer {
    QString PlayFabId;
    QString DisplayName;
    AvatarImageUrl Avatar;
    PuntiBriscola Punti;
};
BOOST_DESCRIBE_STRUCT(RisultatoPlayer, (), (PlayFabId, DisplayName, Avatar, Punti))

struct RisultatoBriscola {
    TipoManche Manche = TipoManche::Veloce;
    EsitoBriscola Esito = EsitoBriscola::Aperto;
    /// The match ended by a forfeit.
    bool Rinuncia = false;
    RisultatoPlayer Hero;
    RisultatoPlayer Avversario;
    // The prize, which only a winner has.
    int Gemme = 0;
    int Chips = 0;
};
BOOST_DESCRIBE_STRUCT(RisultatoBriscola, (), (Manche, Esito, Rinuncia, Hero, Avversario, Gemme, Chips))

/// Leaves the table for the list of two-player tables.
void LeaveBriscolaTable(Lobby& lobby);
/// The same, once the player has confirmed it.
void AskToLeaveBriscolaTable(Lobby& lobby, const Owner* asker);

/// The result of a leg, and the choice between playing on and leaving. The table restarts once both have chosen to
/// play on.
class EndMatchBriscola : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant risultato READ RisultatoForView CONSTANT)
    /// The player has chosen to play on, and waits for his opponent.
    Q_PROPERTY(bool continua READ Continua NOTIFY changed)

public:
    static constexpr char Path[] = "PrefabEndMatch";
    struct Arguments {
        RisultatoBriscola risultato;
        OpzioniTavoloModel options;
    };

    EndMatchBriscola(Lobby& lobby, Arguments arguments);

    const RisultatoBriscola& Risultato() const { return arguments_.risultato; }
    QVariant RisultatoForView() const { return ToVariant(Risultato()); }
    bool Continua() const { return lobby_.rooms.LocalPlayer().Flag(PlayerKey::Continua); }

    Q_INVOKABLE void OnClickContinua();
    Q_INVOKABLE void OnClickNuovaPartita();
    Q_INVOKABLE void OnClickEsci() { AskToLeaveBriscolaTable(lobby_, this); }
    void Back() override { OnClickEsci(); }

private:
    Lobby& lobby_;
    Arguments arguments_;
};

} // namespace zarn
