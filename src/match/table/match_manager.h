#pragma once

#include "community/chat/chat_manager.h"
#include "lobby/waiting_room/room_chat.h"
#include "match/match.h"
#include "match/table/cassa.h"
#include "match/table/partner_panels.h"
#include "match/table/salvagente_manager.h"
#include "match/table/turn_manager.h"
#include "shell/settings/impostazioni_manager.h"

namespace zarn {

/// The five-player table. It applies the game's events, starts what each one calls for, and ends the game once: with a
/// result, a refund, an abandonment or a suspension. The master client also deals and opens the auction.
class MatchManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::TurnManager* turn READ Turn CONSTANT)
    Q_PROPERTY(zarn::ChiamaCompagno* chiamaCompagno READ Compagno CONSTANT)
    Q_PROPERTY(zarn::SelezionaPaloChiamaDueManager* selezionaPalo READ Palo CONSTANT)
    Q_PROPERTY(zarn::MonteManager* monte READ Monte CONSTANT)
    Q_PROPERTY(zarn::SalvagenteManager* salvagente READ Salvagente CONSTANT)
    Q_PROPERTY(zarn::ChatManager* chat READ Chat CONSTANT)
    /// All that is drawn on the cloth: a TableSnapshot.
    Q_PROPERTY(QVariant snapshot READ Snapshot NOTIFY changed)
    Q_PROPERTY(bool maySpyMonte READ MaySpyMonte CONSTANT)
    Q_PROPERTY(bool mayMute READ MayMute NOTIFY changed)
    /// The players who have voted to silence the table's chat; at votesToMute it is silenced for the rest of the game.
    Q_PROPERTY(int muteCount READ MuteCount NOTIFY changed)
    Q_PROPERTY(int votesToMute READ VotesNeededToMute CONSTANT)
    Q_PROPERTY(bool chatMuted READ ChatMuted NOTIFY changed)

public:
    enum class Ending { Result, Refund, Abandonment, Suspended, Left };
    static constexpr std::size_t VotesToMute = 3;

    explicit MatchManager(Match& match);

    ZarnTavolo& Tavolo() { return tavolo_; }
    TurnManager* Turn() { return &turn_; }
    ChiamaCompagno* Compagno() { return &chiamaCompagno_; }
    SelezionaPaloChiamaDueManager* Palo() { return &selezionaPalo_; }
    MonteManager* Monte() { return &monte_; }
    SalvagenteManager* Salvagente() { return &salvagente_; }
    ChatManager* Chat() const { return Widget<ChatManager>(); }
    QVariant Snapshot() const;
    bool MaySpyMonte() const { return core_.player.Poteri.SpiaMonte && partita_.variante == VarianteGioco::Monte; }
    bool MayMute() const { return !muted_ && !ChatMuted(); }
    int MuteCount() const { return int(mutes_.size()); }
    static int VotesNeededToMute() { return int(VotesToMute); }
    bool ChatMuted() const { return mutes_.size() >= VotesToMute; }

    // Seats are given by their position on the screen. The player's own seat opens his menu.
    Q_INVOKABLE void OnClickMenuButton(int position);
    Q_INVOKABLE void OnClickMenuPlayer();
    Q_INVOKABLE void OnClickSegnala(int position);
    Q_INVOKABLE void OnClickSpiaMonte();
    Q_INVOKABLE void OnClickOrder();
    Q_INVOKABLE void OnClickChat();
    Q_INVOKABLE void SendMute();
    Q_INVOKABLE void OnClickVolume() { navigator.Open<ImpostazioniManager>(); }
    /// Asks before abandoning the game.
    void Back() override;

signals:
    void manoPresa(int position, int punti);
    void ended(zarn::MatchManager::Ending ending);

protected:
    void Start() override;
    void Leave() override;

private:
    template <class Event, class Effect>
    void On(double pauseSeconds, Effect effect);
    void ListenToTheGame();
    void ListenToTheRoom();
    void ListenToMutes();
    bool IsTournament() const;
    int PublishedIdMatch() const;

    // The course of the game
    void DoMastersDuties();
    void MasterDeal();
    Step DividiCarte();
    void StartVariante();
    void GoOnWithAuction();
    void ThrowIn(const QString& why, double seconds);
    void OnTiraCarta(Seat seat);
    Step GoOnAfter(double seconds);
    void GoOn();
    void StopGame();

    // Its end
    bool Finish(Ending ending);
    void ShowRisultato();
    void AnnullaPartita();
    void OnPlayerGone(const RoomPlayer& leaver);
    void AfterBrokenGame();
    void ShowTempoScaduto();

    Match& match_;
    Core& core_;
    RoomClient& rooms_;
    ZarnTavolo tavolo_;
    Partita& partita_;
    Cassa cassa_;
    TurnManager turn_{tavolo_};
    ChiamaCompagno chiamaCompagno_{tavolo_};
    SelezionaPaloChiamaDueManager selezionaPalo_{tavolo_};
    MonteManager monte_{tavolo_};
    SalvagenteManager salvagente_{tavolo_};
    ChatBalloons balloons_{this};
    Shuffler shuffler_;

    Step flow_;
    /// How many cards have left the dealer's hands.
    int dealt_ = 0;
    /// The master has done what the current phase waits for.
    bool dutyDone_ = false;
    bool showsPasses_ = true;
    bool muted_ = false;
    std::set<Seat> mutes_;
    /// The game whose deal this client has seen.
    std::optional<MatchRef> deal_;
    std::optional<Ending> ending_;
};

} // namespace zarn
