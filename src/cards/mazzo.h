#pragma once

#include "platform/base/owner.h"
#include "platform/ui/singleton.h"
#include "rules/carta.h"

#include <QImage>

#include <future>

namespace zarn {

struct Core;

inline constexpr std::array NomeMazzi{"Bergamasche", "Bolognesi",  "Bresciane", "Genovesi",  "Milanesi",   "Napoletane",
                                      "Piacentine",  "Piemontesi", "Poker",     "Romagnole", "Salzburger", "Sarde",
                                      "Siciliane",   "Spagnole",   "Toscane",   "Trentine",  "Trevisane",  "Triestine"};

/// Where a sheet has the face of the card with this id, or for 0 the back.
QRect SheetCell(int id);

/// The pictures of the player's chosen deck. Its sheet is downloaded once and kept in the app's data folder.
class Mazzo : public Owner {
    Q_OBJECT
    ZARN_QML_SINGLETON(Mazzo)
    /// By card id, with the back at 0. All null until a sheet has been loaded.
    Q_PROPERTY(QVariantList pictures READ Pictures NOTIFY changed)

public:
    explicit Mazzo(Core& core);

    /// Takes up the chosen deck. When it cannot be had, the pictures stay as they were.
    void Load();
    bool IsLoaded() const { return !nome_.isEmpty(); }
    bool IsDownloading() const { return !downloading_.isEmpty(); }

    /// For a client with a window: sheets are then decoded in the background, before a table needs them.
    void DecodeAhead() { decoding_ = std::launch::async; }
    const QVariantList& Pictures();

signals:
    void changed();

private:
    bool Adopt(const QString& nome, const QByteArray& sheet);

    Core& core_;
    QString nome_;
    QString downloading_;
    std::launch decoding_ = std::launch::deferred;
    std::future<QVariantList> nextPictures_;
    QVariantList pictures_ = QVariantList(CarteNelMazzo + 1, QImage());
};

} // namespace zarn
