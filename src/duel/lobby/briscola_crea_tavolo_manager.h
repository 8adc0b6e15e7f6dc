#pragma once

#include "lobby/tables/table_creation.h"

namespace zarn {

/// Creates a two-player table of one mode, quick or of two legs, with its cards hidden or shown.
class BriscolaCreaTavoloManager : public TableCreation {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool veloce MEMBER Veloce NOTIFY changed)
    Q_PROPERTY(bool mostraPunti MEMBER MostraPunti NOTIFY changed)
    Q_PROPERTY(bool carteCoperte MEMBER CarteCoperte NOTIFY changed)
    Q_PROPERTY(bool tavoloNascosto MEMBER TavoloNascosto NOTIFY changed)

public:
    static constexpr char Path[] = "CreaTavoloBriscola";
    struct Arguments {
        ModalitaModel mode;
    };

    BriscolaCreaTavoloManager(Lobby& lobby, Arguments arguments);

    bool Veloce = true;
    bool MostraPunti = true;
    bool CarteCoperte = true;
    bool TavoloNascosto = false;

protected:
    void CreaTavolo(const QString& password, bool soloAmici) override;
};

} // namespace zarn
