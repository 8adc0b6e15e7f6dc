#pragma once

#include "lobby/lobby.h"

namespace zarn {

/// Creates a two-player table of one mode: open to all, for friends only, or with a password. The table list takes
/// over once the room is joined.
class BriscolaCreaTavoloManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant mode READ Mode CONSTANT)
    Q_PROPERTY(bool veloce MEMBER Veloce NOTIFY changed)
    Q_PROPERTY(bool mostraPunti MEMBER MostraPunti NOTIFY changed)
    Q_PROPERTY(bool carteCoperte MEMBER CarteCoperte NOTIFY changed)
    Q_PROPERTY(bool tavoloNascosto MEMBER TavoloNascosto NOTIFY changed)
    Q_PROPERTY(QString password READ Password NOTIFY changed)
    Q_PROPERTY(bool passwordPanel MEMBER passwordPanel_ NOTIFY changed)

public:
    static constexpr char Path[] = "CreaTavoloBriscola";
    struct Arguments {
        ModalitaModel mode;
    };

    BriscolaCreaTavoloManager(Lobby& lobby, Arguments arguments);

    QVariant Mode() const { return ToVariant(mode_); }
    const QString& Password() const { return password_; }

    Q_INVOKABLE void OnClickCreaTavoloLibero() { CreaTavolo({}, false); }
    Q_INVOKABLE void OnClickCreaTavoloAmici() { CreaTavolo({}, true); }
    Q_INVOKABLE void OnClickCreaTavoloPrivato();
    Q_INVOKABLE void OnClickConfermaPassword();
    Q_INVOKABLE void OnClickClosePasswordPanel() { ShowPasswordPanel(false); }
    void Back() override { passwordPanel_ ? ShowPasswordPanel(false) : Close(); }

    bool Veloce = true;
    bool MostraPunti = true;
    bool CarteCoperte = true;
    bool TavoloNascosto = false;

protected:
    void Start() override;

private:
    void ShowPasswordPanel(bool shown);
    void CreaTavolo(const QString& password, bool soloAmici);

    Lobby& lobby_;
    ModalitaModel mode_;
    QString password_;
    bool passwordPanel_ = false;
};

} // namespace zarn
