/*
 * Answers what a tournament costs, what a role scores and when play is open. The variant's entry
 * is looked up through TorneoOf, and the opening test combines three conditions: week, weekday and
 * hour. NextOpening applies that same test to candidate moments.
 */
#include "core/records/tournament_rules.h"

#include "core/records/dates.h"

namespace zarn {
namespace {

int PointsOfRole(TipoGiocatore role, int chiamante, int compagno, int avversario)
{
    // A None role scores as an opponent. Without a default label, the compiler can warn when a new
    // role is left out.
    switch (role) {
    case TipoGiocatore::Chiamante:
    case TipoGiocatore::SuperChimante:
        return chiamante;
    case TipoGiocatore::Compagno:
        return compagno;
    case TipoGiocatore::None:
    case TipoGiocatore::Avversario:
        return avversario;
    }
    return 0;
}

QTime TimeOfDay(const QString& text)
{
    // Two colons select the form with seconds, so "9:30" and "21:30:00" both parse. Other text
    // gives an invalid time, which callers must check.
    return QTime::fromString(text.trimmed(), text.count(u':') == 2 ? u"H:mm:ss" : u"H:mm");
}

} // namespace

const VarianteTorneo& TorneoOf(const TorneoModel& torneo, VarianteGioco variante)
{
    // Static because a reference to it is returned. A found entry may belong to torneo, so don't
    // keep the result longer than torneo lives.
    static const VarianteTorneo none{.MoltiplicatoreDirittoChips = 0, .MaxPartite = 0, .MoltiplicatoreGemmeRientro = 0};
    const VarianteTorneo* found = torneo.Find(variante);
    return found ? *found : none;
}

int GetDirittoTorneo(const TorneoModel& torneo, VarianteGioco variante)
{
    return TorneoOf(torneo, variante).MoltiplicatoreDirittoChips;
}

int GetMaxPartite(const TorneoModel& torneo, VarianteGioco variante)
{
    return TorneoOf(torneo, variante).MaxPartite;
}

int GetGemmeRientro(const TorneoModel& torneo, VarianteGioco variante)
{
    return TorneoOf(torneo, variante).MoltiplicatoreGemmeRientro;
}

int GetPuntiAbbandonoVince(const TorneoModel& torneo, TipoGiocatore tipoGiocatore)
{
    return PointsOfRole(tipoGiocatore, torneo.Chiamante_Vince, torneo.Compagno_Vince, torneo.Avversario_Vince);
}

int GetPuntiPerde(const TorneoModel& torneo, TipoGiocatore tipoGiocatore)
{
    return PointsOfRole(tipoGiocatore, torneo.Chiamante_Perde, torneo.Compagno_Perde, torneo.Avversario_Perde);
}

bool IsSettimanaAbilata(QDate today)
{
    // Monday to Sunday must fall in one month. With Monday the 28th of a 30-day month, Sunday is
    // the 4th of the next, and the whole week is closed.
    const QDate monday = today.addDays(Qt::Monday - today.dayOfWeek());
    return monday.month() == monday.addDays(6).month();
}

bool IsGiornoAbilitato(const TorneoModel& torneo, VarianteGioco variante, QDate today)
{
    return std::ranges::count(TorneoOf(torneo, variante).Days, GetGiorno(today)) > 0;
}

bool IsInOrario(const TorneoModel& torneo, VarianteGioco variante, QTime serverTime)
{
    const QTime start = TimeOfDay(TorneoOf(torneo, variante).StartTime);
    const QTime stop = TimeOfDay(TorneoOf(torneo, variante).StopTime);
    // Milliseconds are dropped so that the stop time's full second still counts. The shift wraps
    // at midnight: 23:30 with a FusoOrario of 2 becomes 1:30.
    const QTime local = serverTime.addMSecs(-serverTime.msec()).addSecs(torneo.FusoOrario % 24 * 3600);
    // Both ends are inclusive, and the hours have to lie within one local day.
    return start.isValid() && stop.isValid() && start <= local && local <= stop;
}

std::optional<QDateTime> NextOpening(const TorneoModel& torneo, VarianteGioco variante, const QDateTime& now)
{
    // Week and weekday are tested on the date as given; only the hour is shifted.
    const auto isOpen = [&](const QDateTime& moment) {
        return IsSettimanaAbilata(moment.date()) && IsGiornoAbilitato(torneo, variante, moment.date()) &&
               IsInOrario(torneo, variante, moment.time());
    };
    if (isOpen(now))
        return now;
    // A day's open hours begin either at the opening time or, when the local day starts later than the server's, at
    // the server's midnight.
    const QTime opening = TimeOfDay(TorneoOf(torneo, variante).StartTime).addSecs(-torneo.FusoOrario % 24 * 3600);
    // Tries 93 dates, today included, before giving up.
    for (int day = 0; day <= 92; ++day) {
        const QDate date = now.date().addDays(day);
        // Midnight comes first so that the earliest match is returned. An opening at 21:00 with a
        // FusoOrario of 2 is tried at 19:00.
        for (const QTime time : {QTime(0, 0), opening}) {
            const QDateTime moment(date, time, now.timeSpec());
            // An unreadable StartTime leaves the opening invalid, and moments already past today
            // are skipped.
            if (time.isValid() && moment > now && isOpen(moment))
                return moment;
        }
    }
    return std::nullopt;
}

} // namespace zarn
