/*
 * Counts finished games towards the day's objectives and exchanges the counts with the web API.
 * Counting and loading both begin with FollowDay, so that they work on the list that belongs to
 * day_.
 */
#include "economy/objectives/daily_objectives.h"

#include "economy/objectives/objective_screens.h"
#include "platform/base/numbers.h"
#include "rules/stakes.h"

namespace zarn {
namespace {

/// The server's clock shows this year after a failed reading.
constexpr int UnknownYear = 3000;

} // namespace

void DailyObjectives::CheckObbiettivo(TipoGiocatore tipoGiocatore, int chiamata, int puntiCompagni)
{
    FollowDay();
    const auto counted = ObbiettiviOf(tipoGiocatore, chiamata, puntiCompagni);
    for (ObbiettivoDataModel& obbiettivo : core_.player.Obbiettivi) {
        // Noted before the count goes up, so that an objective reached earlier does not open its
        // popup again.
        obbiettivo.GiaRaggiunto = obbiettivo.Raggiunto();
        // Widened before the addition, which could otherwise overflow an int.
        if (std::ranges::count(counted, EnumNamed<EnumObbiettiviGiornalieri>(obbiettivo.Obbiettivo)) > 0)
            obbiettivo.Value = Saturated(qint64(obbiettivo.Value) + 1);
        if (obbiettivo.Raggiunto() && !obbiettivo.GiaRaggiunto)
            core_.navigator.Open<ObbiettivoRaggiuntoManager>({obbiettivo});
    }
    core_.web.SaveObbiettivi(day_);
}

void DailyObjectives::Load()
{
    FollowDay();
    core_.web.LoadObbiettivi(day_).Then(this, [this](LoadOutcome outcome) {
        if (outcome != LoadOutcome::Loaded)
            return;
        countRaggiunti_ = int(std::ranges::count_if(core_.player.Obbiettivi, &ObbiettivoDataModel::Raggiunto));
        emit changed();
    });
}

void DailyObjectives::FollowDay()
{
    const QDate today = core_.serverTime.Today();
    // A reading in the year 3000 does not count as a new day, so a failed clock keeps the counts;
    // another player resets them even then.
    if (playerId_ == core_.player.Id() && (today == day_ || today.year() == UnknownYear))
        return;
    playerId_ = core_.player.Id();
    day_ = today;
    core_.player.Obbiettivi = core_.title.ListaObbiettivi.Items;
    countRaggiunti_ = 0;
    emit changed();
}

} // namespace zarn
