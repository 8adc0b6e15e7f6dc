#pragma once

#include "match/table/zarn_tavolo.h"

namespace zarn {

/// Has the table's client act on the private messages and bans that moderators send.
void ListenToModerators(ZarnTavolo& tavolo);

/// What a moderator can do to one seat.
class ModeratoreMenu : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString nomeGiocatore READ NomeGiocatore CONSTANT)
    Q_PROPERTY(QVariant poteri READ Poteri CONSTANT)

public:
    static constexpr char Path[] = "MenuModeratore";
    struct Arguments {
        /// Outlives the popup, which closes with its scene.
        ZarnTavolo* tavolo;
        Seat seat;
    };

    ModeratoreMenu(Core& core, Arguments arguments);

    const QString& NomeGiocatore() const { return nomeGiocatore_; }
    QVariant Poteri() const { return ToVariant(core_.player.Poteri); }

    Q_INVOKABLE void OnClickMessaggioPrivato(const QString& messaggio);
    Q_INVOKABLE void OnClickBanna();
    Q_INVOKABLE void OnCLickDisabilitaChat();

private:
    Core& core_;
    ZarnTavolo& tavolo_;
    Seat seat_;
    QString nomeGiocatore_;
};

/// Shows a hand, or the kitty, face up.
class SpiaPanelManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QVariantList cards MEMBER cards_ CONSTANT)

public:
    static constexpr char Path[] = "SpiaPanel/prefabShowCartePanel";
    struct Arguments {
        QString title;
        std::vector<Carta> cards;
    };

    SpiaPanelManager(Navigator& navigator, const Arguments& arguments);

private:
    QString title_;
    QVariantList cards_;
};

} // namespace zarn
