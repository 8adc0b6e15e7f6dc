#pragma once

#include "platform/base/future.h"

namespace zarn {

class GameBackend;

/// The game backend's time, by which tournaments, bans and prizes go.
class DataManager : public Owner {
    Q_OBJECT

public:
    explicit DataManager(GameBackend& backend);

    /// Reads the time again, and tells whether that worked.
    Future<bool> GetDataInternet();

    /// The moment of the last reading; it does not advance. The year 1 before the first, and 3000 after a failed one.
    const QDateTime& DataInternet() const { return dataInternet_; }
    QDate Today() const { return dataInternet_.date(); }

signals:
    void changed();

private:
    GameBackend& backend_;
    QDateTime dataInternet_{QDate(1, 1, 1), QTime(0, 0), Qt::UTC};
};

} // namespace zarn
