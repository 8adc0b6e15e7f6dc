#pragma once

#include "lobby/lobby.h"
#include "lobby/waiting_room/room_chat.h"
#include "platform/ui/countdown.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The waiting room of both card games. Entering it makes a player ready; once all are, the master starts the match.
class SalottoManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant table READ Table CONSTANT)
    Q_PROPERTY(QColor coloreChiamata READ ColoreChiamata CONSTANT)
    Q_PROPERTY(QVariant statistica READ Statistica CONSTANT)
    /// One row for every seat; a free one has actor 0.
    Q_PROPERTY(zarn::RowModel* seats READ Seats CONSTANT)
    Q_PROPERTY(int freeSeats READ FreeSeats NOTIFY changed)
    Q_PROPERTY(bool master READ IsMaster NOTIFY changed)
    Q_PROPERTY(bool mayStart READ MayStart NOTIFY changed)
    /// Every seat is taken and ready: the match is about to start, on every client.
    Q_PROPERTY(bool starting READ Starting NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed)
    Q_PROPERTY(zarn::Countdown* startCountdown READ StartCountdown CONSTANT)

public:
    explicit SalottoManager(Lobby& lobby);

    QVariant Table() const { return ToVariant(table_); }
    QColor ColoreChiamata() const;
    QVariant Statistica() const;
    RowModel* Seats() { return &seats_; }
    int FreeSeats() const { return room_.maxPlayers - room_.PlayerCount(); }
    bool IsMaster() const { return rooms_.IsMasterClient(); }
    bool MayStart() const { return mayStart_; }
    bool Starting() const { return starting_; }
    /// Until the player leaves a table that has not started.
    int SecondsLeft() const { return secondsLeft_; }
    Countdown* StartCountdown() { return &startCountdown_; }

    Q_INVOKABLE void OnClickStart();
    Q_INVOKABLE void OnClickInfoPosta();
    /// Shows the seat's statistics for a moment.
    Q_INVOKABLE void OnClickSeat(int actor);
    Q_INVOKABLE void OnClickCkickOff(int actor);
    Q_INVOKABLE void OClickChat(int actor);
    void Back() override;

protected:
    void Start() override;

private:
    bool TableAllowsExpulsion() const;
    bool ModeUsesBlackList() const;
    bool MayKick(const RoomPlayer& player) const;

    void Refresh();
    void ShowSeats();
    void PublishPlayersInRoom();
    void OnPlayerEntered(const RoomPlayer& player);
    void OnEvent(const RoomEvent& event);
    void OnEspelli(const RoomEvent& event);
    void OnChatLine(int actor, const QString& line);
    void LoadMatch();
    void LeaveTable();

    Step CountDownToLeave();
    Step OfferStart();
    Step StartMatch();
    Step AwaitMatch();
    Step ShowStatistics(int actor);

    Lobby& lobby_;
    Core& core_;
    RoomClient& rooms_;
    const Room& room_;
    const ZarnRoomProperty table_;

    RowModel seats_{this};
    ChatBalloons balloons_{this};
    /// The others' lines, the evidence of a report.
    AbusoChatList chat_;
    Countdown startCountdown_{this};
    Step offer_;
    Step statistics_;
    Step awaiting_;
    int statisticsOf_ = 0;
    int secondsLeft_ = 0;
    bool mayStart_ = false;
    bool starting_ = false;
};

} // namespace zarn
