#pragma once

#include "duel/results/end_match_briscola.h"
#include "platform/ui/countdown.h"

namespace zarn {

/// Tells the player what he gets for a match that was cut short, and leads away from the table when it is closed or
/// its time is up.
class BriscolaNotice : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int gemme READ Gemme CONSTANT)
    Q_PROPERTY(int chips READ Chips CONSTANT)
    Q_PROPERTY(zarn::Countdown* countdown READ GetCountdown CONSTANT)

public:
    int Gemme() const { return amounts_.Gemme; }
    int Chips() const { return amounts_.Chips; }
    Countdown* GetCountdown() { return &countdown_; }

protected:
    BriscolaNotice(Navigator& navigator, Amounts amounts, double seconds) : Screen(navigator), amounts_(amounts)
    {
        countdown_.Start(seconds, [this] { Back(); });
    }

private:
    Amounts amounts_;
    Countdown countdown_{this};
};

/// The match was cancelled. Both players stay at the table, in its waiting room, unless it goes on elsewhere.
class BriscolaRimborsoManager : public BriscolaNotice {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool toSalotto READ ToSalotto CONSTANT)

public:
    static constexpr char Path[] = "Briscola/prefabRimborso";
    struct Arguments {
        Amounts refund;
        /// Where the player goes on to; empty for the table's waiting room.
        std::function<void()> goOn;
    };

    BriscolaRimborsoManager(Navigator& navigator, Arguments arguments)
        : BriscolaNotice(navigator, arguments.refund, 10), goOn_(std::move(arguments.goOn))
    {}

    bool ToSalotto() const { return !goOn_; }
    void Back() override { goOn_ ? goOn_() : navigator.LoadScene("Salotto"); }

private:
    std::function<void()> goOn_;
};

/// The opponent has left, and the player has won.
class AbbandonoBriscolaManager : public BriscolaNotice {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant leaver READ Leaver CONSTANT)

public:
    static constexpr char Path[] = "prefabAbbandonoBriscola";
    struct Arguments {
        RisultatoPlayer leaver;
        Amounts prize;
    };

    AbbandonoBriscolaManager(Lobby& lobby, Arguments arguments)
        : BriscolaNotice(lobby.core.navigator, arguments.prize, 15), lobby_(lobby), leaver_(std::move(arguments.leaver))
    {}

    QVariant Leaver() const { return ToVariant(leaver_); }
    void Back() override { LeaveBriscolaTable(lobby_); }

private:
    Lobby& lobby_;
    RisultatoPlayer leaver_;
};

} // namespace zarn
