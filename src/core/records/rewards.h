#pragma once

#include "platform/base/record.h"

namespace zarn {

/// One reward in a player's box.
struct RicompeseAppDataModel {
    /// The day on which it was given.
    QString Data;
    QString Titolo;
    QString Descrizione;
    int IdRicompensa = 0;
    int Ricompensa = 0;
    /// A value of EnumTipoPremio.
    int IdTipo = 0;
    int Durata = 0;
    /// It is collected only after a video.
    bool Video = false;
};
BOOST_DESCRIBE_STRUCT(RicompeseAppDataModel, (),
                      (Data, Titolo, Descrizione, IdRicompensa, Ricompensa, IdTipo, Durata, Video))

struct WinnerRuotaDataModel {
    QString PLAYFABID;
    QString DISPLAYNAME;
    int CHIPS = 0;
};
BOOST_DESCRIBE_STRUCT(WinnerRuotaDataModel, (), (PLAYFABID, DISPLAYNAME, CHIPS))

} // namespace zarn
