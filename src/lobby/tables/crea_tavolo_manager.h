#pragma once

#include "lobby/tables/table_creation.h"

namespace zarn {

/// Creates a five-player table of one variant and mode, with its start bid and hands.
class CreaTavoloManager : public TableCreation {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString variante READ Variante CONSTANT)
    Q_PROPERTY(QVariantList listaStartAsta READ ListaStartAsta CONSTANT)
    Q_PROPERTY(int startAsta MEMBER StartAsta NOTIFY changed)
    Q_PROPERTY(int mani MEMBER Mani NOTIFY changed)
    Q_PROPERTY(bool puntiVisibili MEMBER PuntiVisibili NOTIFY changed)
    Q_PROPERTY(bool astaDiretta MEMBER AstaDiretta NOTIFY changed)
    Q_PROPERTY(bool giocaChiamante MEMBER GiocaChiamante NOTIFY changed)
    Q_PROPERTY(QVariant vincite READ Vincite CONSTANT)

public:
    static constexpr char Path[] = "CreaTavoloZarn";
    struct Arguments {
        VarianteGioco variante;
        ModalitaModel mode;
    };

    CreaTavoloManager(Lobby& lobby, Arguments arguments);

    QString Variante() const { return NameOf(variante_); }
    QVariantList ListaStartAsta() const;
    /// The most that the caller, and that any other player, can win.
    QVariant Vincite() const;

    /// Once drawn, the password also protects a table made with the free-table button.
    void OnClickCreaTavoloLibero() override { CreaTavolo(Password(), false); }
    Q_INVOKABLE void OnClickInfo();

    int StartAsta = 61;
    int Mani = 8;
    bool PuntiVisibili = true;
    bool AstaDiretta = false;
    bool GiocaChiamante = false;

protected:
    void CreaTavolo(const QString& password, bool soloAmici) override;

private:
    ZarnRoomProperty Table() const;

    VarianteGioco variante_;
};

} // namespace zarn
