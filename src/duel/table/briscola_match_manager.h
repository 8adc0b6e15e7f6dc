#pragma once

#include "community/chat/chat_manager.h"
#include "duel/duel.h"
#include "duel/results/end_match_briscola.h"
#include "duel/table/briscola_entry.h"
#include "duel/table/briscola_tavolo.h"
#include "match/stream/event_stream.h"
#include "shell/settings/impostazioni_manager.h"

namespace zarn {

/// The scene of a two-player table, for as many legs and matches as its players stay. It starts each leg, hands the
/// events to the BriscolaMatch and the BriscolaTavolo, and shows and settles each match as the match says it ended: by
/// its result, a forfeit, a cancellation or an abandonment.
class BriscolaMatchManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::BriscolaTavolo* tavolo READ Tavolo CONSTANT)
    Q_PROPERTY(zarn::ChatManager* chat READ Chat CONSTANT)
    Q_PROPERTY(QVariant hero READ Hero NOTIFY changed)
    Q_PROPERTY(QVariant avversario READ Avversario NOTIFY changed)
    Q_PROPERTY(QString manche READ Manche NOTIFY changed)
    Q_PROPERTY(bool mayForfeit READ MayForfeit NOTIFY changed)
    Q_PROPERTY(bool mayRequestSalvagente READ MayRequestSalvagente NOTIFY changed)
    Q_PROPERTY(bool mayWithdrawSalvagente READ MayWithdrawSalvagente NOTIFY changed)
    Q_PROPERTY(bool catenaccio READ Catenaccio CONSTANT)
    Q_PROPERTY(bool spia READ Spia CONSTANT)

public:
    explicit BriscolaMatchManager(Duel& duel);

    Seat MyId() const { return myId_; }
    BriscolaTavolo* Tavolo() { return &tavolo_; }
    const BriscolaMatch& Match() const { return match_; }
    /// The stream of the leg under way; null before the first.
    const EventStream* Stream() const { return stream_.get(); }
    ChatManager* Chat() const { return Widget<ChatManager>(); }
    QVariant Hero() const { return SeatForView(myId_); }
    QVariant Avversario() const { return SeatForView(Opponent(myId_)); }
    QString Manche() const { return NameOf(match_.Manche()); }
    bool MayForfeit() const { return IsPlaying() && !tavolo_.IsEnding() && !leg_.forfaitSent; }
    bool MayRequestSalvagente() const { return IsPlaying() && match_.Salvagente().MayRequest(); }
    bool MayWithdrawSalvagente() const { return IsPlaying() && match_.Salvagente().MayWithdraw(); }
    bool Catenaccio() const { return !table_.Impostazioni.Password.isEmpty(); }
    bool Spia() const { return core_.player.Poteri.Spia; }

    Q_INVOKABLE void OnClickRinuncia();
    Q_INVOKABLE void OnCLickSalvagente();
    Q_INVOKABLE void OnSendAnnullaSalvagente();
    Q_INVOKABLE void OnClickSegnala();
    /// The moderator's panel with the opponent's hand as it is now.
    Q_INVOKABLE void OnClickSpia();
    Q_INVOKABLE void OnClickVolume() { navigator.Open<ImpostazioniManager>(); }
    void Back() override;

signals:
    /// Every match event that took effect, in order.
    void applied(const zarn::RoomEvent& event);

protected:
    void Start() override;
    void Leave() override;

private:
    /// What this client has done in the leg under way.
    struct Leg {
        /// The local player has forfeited, and the match ends when his event takes its place in the order.
        bool forfaitSent = false;
        // The master's two events have been sent.
        bool dealRaised = false;
        bool startRaised = false;
        /// The opponent still showed the opening of a leg when this one ended, as a match ended before its deal leaves
        /// him: that says nothing of whether he goes on.
        bool otherInGameAtEnd = false;
    };

    bool IsPlaying() const { return match_.GetPhase() == BriscolaMatch::Phase::Playing; }
    /// Empty for an actor who has no seat.
    std::optional<Seat> SeatOf(int actor) const;
    MatchRef Ref() const { return {table_.Variante, table_.Modalita, idTavolo_, duel_.IdMatch}; }
    QString ChatInviata(Seat seat) const { return LinesOf(Chat()->ChatList(), players_[seat].userId); }
    QVariant SeatForView(Seat seat) const;
    RisultatoPlayer RisultatoOf(Seat seat) const;

    void ListenToRoom();
    /// Opens the next leg; after the first, `otherGoesOn` says whether the player who does not open it chose to go on.
    void Inizializza(bool otherGoesOn);
    void PublishInGame();
    void Lead();
    bool BothGoOn() const;
    void MasterStartGame();
    void ShowFinePartita(bool rinuncia);
    void AnnullaPartita();
    /// Gives up the entry of a seat that was left or lost, as the server settles it.
    void AbandonEntry();
    void OnOpponentGone(const RoomPlayer& leaver);
    void ShowAbbandono();
    void EndSitting();
    void ReopenRoom();

    // In briscola_match_events.cpp.
    void OpenStream();
    template <class... Events>
    void Handle(double pauseSeconds);
    bool Apply(const RoomEvent& event, const eventi::NuovaPartita& payload);
    bool Apply(const RoomEvent& event, const eventi::EndDividiCarte& payload);
    bool Apply(const RoomEvent& event, const eventi::StartVariante& payload);
    bool Apply(const RoomEvent& event, const eventi::TiraCarta& payload);
    bool Apply(const RoomEvent& event, const eventi::RaccogliCarte& payload);
    bool Apply(const RoomEvent& event, const eventi::ConfermaSalvagente& payload);
    bool Apply(const RoomEvent& event, const eventi::AnnullaSalvagente& payload);
    bool Apply(const RoomEvent& event, const eventi::Forfait& payload);
    bool Apply(const RoomEvent& event, const eventi::AnnullaPartita& payload);
    bool Apply(const RoomEvent& event, const eventi::MessaggioPrivato& payload);
    bool Apply(const RoomEvent& event, const eventi::BannaGiocatore& payload);
    // Inert here, but each holds the order for its own time on both clients.
    bool Apply(const RoomEvent&, const eventi::GiocatorePronto&) { return true; }
    bool Apply(const RoomEvent&, const eventi::NextPlayer&) { return true; }
    bool SetSalvagente(const RoomEvent& event, Seat seat, bool standing);
    bool IsFrom(const RoomEvent& event, Seat seat) const { return SeatOf(event.sender) == seat; }
    bool SenderHolds(const RoomEvent& event, bool PoteriPlayer::*power) const;
    void CatchUp();

    Duel& duel_;
    Core& core_;
    RoomClient& rooms_;
    const Room& room_;
    const QString idTavolo_ = room_.name;
    const ZarnRoomProperty table_;
    /// As they sat down: they keep their seats here after they have left the room.
    const BySeat<RoomPlayer> players_;
    const Seat myId_;

    BriscolaMatch match_;
    BriscolaTavolo tavolo_;
    BriscolaEntry entry_;
    Shuffler shuffler_;
    ChatBalloons balloons_{this};
    /// Each leg has its own, and counts its events from 0.
    std::unique_ptr<EventStream> stream_;
    Leg leg_;
};

} // namespace zarn
