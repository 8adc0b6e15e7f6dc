#pragma once

#include "match/table/zarn_tavolo.h"

namespace zarn {

/// The lifebuoy: a game is called off when all five players ask for it, or when a moderator does.
class SalvagenteManager : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool mayAsk READ MayAsk NOTIFY changed)
    Q_PROPERTY(bool mayWithdraw READ MayWithdraw NOTIFY changed)

public:
    explicit SalvagenteManager(ZarnTavolo& tavolo);

    bool MayAsk() const { return Offered() && !asked_; }
    /// The last request cannot be withdrawn.
    bool MayWithdraw() const { return Offered() && asked_; }
    bool IsAskedBy(Seat seat) const { return standing_.contains(seat); }

    Q_INVOKABLE void OnCLickSalvagente();
    Q_INVOKABLE void OnSendAnnullaSalvagente();

signals:
    void changed();
    void annullaPartita();

private:
    bool Offered() const { return tavolo_.partita.opzioni.Salvagente && countSalvagenti_ > 0; }
    bool SetStanding(const RoomEvent& event, int idPlayer, bool standing);

    ZarnTavolo& tavolo_;
    int countSalvagenti_ = 3;
    bool asked_ = false;
    std::set<Seat> standing_;
};

} // namespace zarn
