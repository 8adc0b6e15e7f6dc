/*
 * Shows the rewards inbox and leads a reward to its claim. The box owns the rewards; waiting_ and
 * watchable_ hold only the state of their rows, and Fill rebuilds the rows from all three. The
 * video path goes from OnClickRichiediVideo to OnClickGuarda, and a completed video continues in
 * OnClickRitira.
 */
#include "economy/prizes/ricompense_app_manager.h"

#include "core/records/dates.h"

namespace zarn {
namespace {

struct RicompensaItem {
    int IdRicompensa = 0;
    RicompeseAppDataModel Ricompensa;
    QString Scadenza;
    bool Waiting = false;
    bool Watchable = false;
};
BOOST_DESCRIBE_STRUCT(RicompensaItem, (), (IdRicompensa, Ricompensa, Scadenza, Waiting, Watchable))

} // namespace

RicompenseAppManager::RicompenseAppManager(Economy& economy)
    : Screen(economy.core.navigator), core_(economy.core), box_(economy.rewards), video_(this, economy)
{
    Listen(box_, &RewardsBox::changed, &RicompenseAppManager::Fill);
    Fill();
}

void RicompenseAppManager::OnClickRitira(int id)
{
    // The box may have been reloaded while a video ran, so an id that is no longer in it is
    // ignored.
    const auto ricompensa = std::ranges::find(box_.Items(), id, &RicompeseAppDataModel::IdRicompensa);
    if (ricompensa == box_.Items().end())
        return;
    waiting_.insert(id);
    Fill();
    SetBusy(true);
    // Whatever the answer, the reward that is still in the box may be claimed again.
    box_.GetRicompensa(*ricompensa).Then(this, [this](bool) {
        SetBusy(false);
        EnableAllButtons(true);
    });
}

void RicompenseAppManager::OnClickRichiediVideo(int id)
{
    EnableAllButtons(false);
    video_.LoadPlacement("VideoTimer").Then(this, [this, id](bool loaded) {
        if (!loaded)
            return EnableAllButtons(true);
        // EnableAllButtons(false) has put each row into waiting_, so this row is now both Waiting
        // and Watchable.
        watchable_ = id;
        Fill();
    });
}

void RicompenseAppManager::OnClickGuarda(int id)
{
    EnableAllButtons(false);
    video_.Show().Then(this, [this, id](AdOutcome outcome) {
        if (outcome == AdOutcome::Completed)
            OnClickRitira(id);
        else if (outcome == AdOutcome::Failed)
            EnableAllButtons(true);
    });
}

void RicompenseAppManager::EnableAllButtons(bool value)
{
    // Either value also forgets a loaded video, so watchable_ has to be set after this call.
    watchable_.reset();
    waiting_.clear();
    if (!value) {
        for (const RicompeseAppDataModel& ricompensa : box_.Items())
            waiting_.insert(ricompensa.IdRicompensa);
    }
    Fill();
}

void RicompenseAppManager::Fill()
{
    std::vector<RicompensaItem> rows;
    for (const RicompeseAppDataModel& ricompensa : box_.Items()) {
        const int id = ricompensa.IdRicompensa;
        // An unreadable date becomes an invalid QDate, which stays invalid when days are added and
        // gives an empty text. With 7 days, a reward of 28 May shows 04/06.
        const QDate expiry =
            ParseAnyDate(ricompensa.Data).value_or(QDate()).addDays(core_.title.Impostazioni.GiorniRicompensa);
        rows.push_back({id, ricompensa, expiry.toString("dd/MM/yyyy"), waiting_.contains(id), watchable_ == id});
    }
    rows_.Assign(rows);
}

void RicompenseButtonManager::Start()
{
    // Connected before Load, which emits changed at once when it clears the box.
    Listen(box_, &RewardsBox::changed, [this] { emit changed(); });
    box_.Load();
}

} // namespace zarn
