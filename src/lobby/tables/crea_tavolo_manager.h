#pragma once

#include "lobby/lobby.h"

namespace zarn {

/// Creates a five-player table of one variant and mode: open to all, for friends only, or with a password. The table
/// list takes over once the room is joined.
class CreaTavoloManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString variante READ Variante CONSTANT)
    Q_PROPERTY(QVariant mode READ Mode CONSTANT)
    Q_PROPERTY(QVariantList listaStartAsta READ ListaStartAsta CONSTANT)
    Q_PROPERTY(int startAsta MEMBER StartAsta NOTIFY changed)
    Q_PROPERTY(int mani MEMBER Mani NOTIFY changed)
    Q_PROPERTY(bool puntiVisibili MEMBER PuntiVisibili NOTIFY changed)
    Q_PROPERTY(bool astaDiretta MEMBER AstaDiretta NOTIFY changed)
    Q_PROPERTY(bool giocaChiamante MEMBER GiocaChiamante NOTIFY changed)
    Q_PROPERTY(QString password READ Password NOTIFY changed)
    Q_PROPERTY(bool passwordPanel MEMBER passwordPanel_ NOTIFY changed)
    Q_PROPERTY(QVariant vincite READ Vincite CONSTANT)

public:
    static constexpr char Path[] = "CreaTavoloZarn";
    struct Arguments {
        VarianteGioco variante;
        ModalitaModel mode;
    };

    CreaTavoloManager(Lobby& lobby, Arguments arguments);

    QString Variante() const { return NameOf(variante_); }
    QVariant Mode() const { return ToVariant(mode_); }
    QVariantList ListaStartAsta() const;
    /// Once drawn, it also protects a table made with the free-table button.
    const QString& Password() const { return password_; }
    /// The most that the caller, and that any other player, can win.
    QVariant Vincite() const;

    Q_INVOKABLE void OnClickCreaTavoloLibero() { CreaTavolo(false); }
    Q_INVOKABLE void OnClickCreaTavoloAmici();
    Q_INVOKABLE void OnClickCreaTavoloPrivato();
    Q_INVOKABLE void OnClickConfermaPassword();
    Q_INVOKABLE void OnClickClosePasswordPanel();
    Q_INVOKABLE void OnClickInfo();
    void Back() override;

    int StartAsta = 61;
    int Mani = 8;
    bool PuntiVisibili = true;
    bool AstaDiretta = false;
    bool GiocaChiamante = false;

protected:
    void Start() override;

private:
    ZarnRoomProperty Table() const;
    void CreaTavolo(bool soloAmici);

    Lobby& lobby_;
    VarianteGioco variante_;
    ModalitaModel mode_;
    QString password_;
    bool passwordPanel_ = false;
};

} // namespace zarn
