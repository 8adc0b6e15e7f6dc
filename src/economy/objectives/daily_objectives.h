#pragma once

#include "core/core.h"
#include "rules/match/obbiettivi.h"

namespace zarn {

/// Keeps today's counts, which are PlayerData::Obbiettivi.
class DailyObjectives : public Owner {
    Q_OBJECT

public:
    explicit DailyObjectives(Core& core) : Owner(core.platform.scheduler), core_(core) {}

    /// Counts a finished game, saves the counts, and opens a popup for each objective that it completed.
    void CheckObbiettivo(TipoGiocatore tipoGiocatore, int chiamata, int puntiCompagni);
    /// Restores the counts that the web API has for today.
    void Load();

    /// As of the last load.
    int CountRaggiunti() const { return countRaggiunti_; }

signals:
    void changed();

private:
    /// Starts again from the configured values when the server's date, or the player, is no longer the same.
    void FollowDay();

    Core& core_;
    QString playerId_;
    QDate day_;
    int countRaggiunti_ = 0;
};

} // namespace zarn
