#pragma once

#include "match/table/cassa.h"
#include "platform/ui/countdown.h"

namespace zarn {

/// A panel that closes a game. It shows the player's account of it, and leads on when he closes it or its time is up.
class OutcomePanel : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant conto READ GetConto CONSTANT)
    Q_PROPERTY(zarn::Countdown* timer READ Timer CONSTANT)
    Q_PROPERTY(bool mayClose READ MayClose NOTIFY changed)

public:
    OutcomePanel(Core& core, const Conto& conto, double seconds, Action goOn);

    QVariant GetConto() const { return ToVariant(conto_); }
    Countdown* Timer() { return &timer_; }
    virtual bool MayClose() const { return true; }

    Q_INVOKABLE void OnClickContinua();
    void Back() override { OnClickContinua(); }

private:
    Conto conto_;
    Action goOn_;
    Countdown timer_{this};
};

class RisultatoManager : public OutcomePanel {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int chiamata MEMBER chiamata_ CONSTANT)
    Q_PROPERTY(int totaleCompagni MEMBER totaleCompagni_ CONSTANT)
    /// After a lay-down, the cards that the caller still held.
    Q_PROPERTY(QVariantList carteChiamante MEMBER carteChiamante_ CONSTANT)
    Q_PROPERTY(QString nomeChiamante MEMBER nomeChiamante_ CONSTANT)
    /// The caller's cards lie on the table before the result shows.
    Q_PROPERTY(bool mostraCarte READ MostraCarte NOTIFY changed)

public:
    static constexpr char Path[] = "Risultato/prefabRisultato";
    struct Arguments {
        Conto conto;
        Partita partita;
        Future<bool> settled;
        Action goOn;
        QString nomeChiamante;
    };

    RisultatoManager(Core& core, const Arguments& arguments);

    /// Once the backend has answered, either way, and the caller's cards are put away.
    bool MayClose() const override { return settled_.Peek() != nullptr && !mostraCarte_; }

    bool MostraCarte() const { return mostraCarte_; }
    Q_INVOKABLE void OnClickCloseCarteChiamante();

private:
    Future<bool> settled_;
    int chiamata_;
    int totaleCompagni_;
    QString nomeChiamante_;
    QVariantList carteChiamante_;
    bool mostraCarte_ = false;
};

class Abbandono : public OutcomePanel {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString playerId MEMBER playerId_ CONSTANT)
    Q_PROPERTY(QString nomeGiocatore MEMBER nomeGiocatore_ CONSTANT)
    Q_PROPERTY(QString avatar MEMBER avatar_ CONSTANT)

public:
    static constexpr char Path[] = "Abbandono/prefabAbbandono";
    struct Arguments {
        Conto conto;
        RoomPlayer leaver;
        Action goOn;
    };

    Abbandono(Core& core, const Arguments& arguments);

private:
    QString playerId_;
    QString nomeGiocatore_;
    QString avatar_;
};

class RimborsoManager : public OutcomePanel {
    Q_OBJECT
    ZARN_CONTROLLER

public:
    static constexpr char Path[] = "Salvagente/prefabRimborso";
    struct Arguments {
        Conto conto;
        Action goOn;
    };

    RimborsoManager(Core& core, const Arguments& arguments);
};

} // namespace zarn
