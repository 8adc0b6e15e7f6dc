#pragma once

#include "match/match.h"
#include "platform/ui/countdown.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The last game of a tournament session, or of a team's manche, has been played: its score, and the way out.
class FineSessioneManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString titolo MEMBER titolo_ CONSTANT)
    Q_PROPERTY(int punti MEMBER punti_ CONSTANT)
    Q_PROPERTY(int partite MEMBER partite_ CONSTANT)

public:
    static constexpr char Path[] = "prefabEndTorneo";
    struct Arguments {
        QString titolo;
        int punti = 0;
        int partite = 0;
        Action esci;
    };

    FineSessioneManager(Navigator& navigator, Arguments arguments);

    Q_INVOKABLE void OnClickClose() { esci_(); }
    void Back() override { OnClickClose(); }

private:
    QString titolo_;
    int punti_;
    int partite_;
    Action esci_;
};

/// Where the five meet after a game. The next one starts when all have chosen to continue; a player who leaves sends
/// the others back to the waiting room.
class FinePartitaManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* compagni READ Compagni CONSTANT)
    Q_PROPERTY(zarn::RowModel* avversari READ Avversari CONSTANT)
    Q_PROPERTY(int chiamata READ Chiamata CONSTANT)
    Q_PROPERTY(int totaleCompagni READ TotaleCompagni CONSTANT)
    Q_PROPERTY(int cartaChiamata READ CartaChiamata CONSTANT)
    Q_PROPERTY(bool teamTable READ IsTeamTable CONSTANT)
    Q_PROPERTY(bool segnala91 READ OffersSegnala91 CONSTANT)
    /// Runs until the player has chosen; when it runs out he leaves.
    Q_PROPERTY(zarn::Countdown* timer READ Timer CONSTANT)
    /// He has chosen to continue, and waits for the others.
    Q_PROPERTY(bool waiting READ Waiting NOTIFY changed)
    /// He has been sent away from the table, and may only leave.
    Q_PROPERTY(bool expelled READ Expelled NOTIFY changed)

public:
    explicit FinePartitaManager(Match& match);

    RowModel* Compagni() { return &compagni_; }
    RowModel* Avversari() { return &avversari_; }
    int Chiamata() const { return game_.partita.chiamataAttuale; }
    int TotaleCompagni() const;
    int CartaChiamata() const { return game_.partita.cartaChiamata->Id(); }
    bool IsTeamTable() const { return game_.ref.Modalita == ModalitaGioco::TorneoTeam; }
    bool OffersSegnala91() const { return core_.title.Impostazioni.AbilitaSegnala91; }
    Countdown* Timer() { return &timer_; }
    bool Waiting() const { return continuing_; }
    bool Expelled() const { return expelled_; }

    Q_INVOKABLE void OnClickContinua();
    Q_INVOKABLE void OnClickEsci();
    Q_INVOKABLE void OnClickScore();
    Q_INVOKABLE void OnClickDettaglioCarte();
    void Back() override { OnClickEsci(); }

    Q_INVOKABLE void OnClickAddFriend(int seat);
    Q_INVOKABLE void OnClickBLackList(int seat);
    Q_INVOKABLE void OnClickKickPlayer(int seat);
    Q_INVOKABLE void OnClickSegnala(int seat);
    Q_INVOKABLE void OnClickSegnala91(int seat);

protected:
    void Start() override;

private:
    PlayerRef RefOf(int seat) const;
    bool GiocatoreUscito() const;
    bool MayExpel(bool master, const PoteriPlayer& poteri) const;
    struct SessionScore {
        int punti = 0;
        int partite = 0;
    };
    std::optional<SessionScore> FinalScoreOfSession() const;

    void Refresh();
    bool EverybodyContinues() const;
    void ShowRows();
    void OnEvent(const RoomEvent& event);
    void OnEspelli(const RoomEvent& event);
    void Publish(bool continua);
    void BackToSalotto();

    Match& match_;
    Core& core_;
    RoomClient& rooms_;
    const PartitaFinita game_;
    const ZarnRoomProperty table_;
    RowModel compagni_{this};
    RowModel avversari_{this};
    Countdown timer_{this};
    std::set<int> friendsAsked_;
    bool continuing_ = false;
    bool expelled_ = false;
};

} // namespace zarn
