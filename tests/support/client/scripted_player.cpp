/*
 * Plays a client by itself: a screen or advertisement signal calls Wake, which starts the
 * coroutine Attend unless one is running or NextAction has nothing to offer. Attend waits a
 * thinking time, asks NextAction again, runs the answer and repeats until the answer is empty.
 * NextAction is thus asked more often than its answers are run, so effects belong inside the
 * returned lambda.
 */
#include "support/client/scripted_player.h"

#include "community/tournament/matchmaking.h"
#include "lobby/connection/riconnesione.h"
#include "lobby/waiting_room/salotto_manager.h"
#include "match/ending/fine_partita_manager.h"
#include "match/ending/outcome_panels.h"
#include "support/client/five_player_script.h"

namespace zarn::test {

ScriptedPlayer::ScriptedPlayer(Client& client, std::uint64_t seed, Habits habits)
    : Owner(client.platform.scheduler), client_(client), random_(seed), habits_(habits)
{
    Listen(client->navigator, &Navigator::opened, &ScriptedPlayer::Watch);
    Listen(client.GetApp().ads, &TrialAds::changed, &ScriptedPlayer::Wake);
    // The current scene opened before the listener above existed, so it has to be watched by hand.
    Watch(client.Scene<Screen>());
}

// Called by the game's script; the flag it leaves makes Attend sit out a turn's time after the
// current action.
bool ScriptedPlayer::FallsAsleep()
{
    asleep_ = random_.Fraction() < habits_.naps;
    naps_ += asleep_;
    return asleep_;
}

void ScriptedPlayer::Watch(const Screen* screen)
{
    connect(screen, &Screen::changed, this, &ScriptedPlayer::Wake);
    connect(screen, &Screen::closing, this, &ScriptedPlayer::Wake);
    Wake();
}

Action ScriptedPlayer::NextAction()
{
    Screen* front = client_->navigator.Front();
    if (TrialAds& ads = client_.GetApp().ads; ads.Showing())
        return [&ads] { ads.OnClickClose(); };
    if (auto* panel = qobject_cast<Riconnesione*>(front))
        return panel->Connecting() ? Action() : [panel] { panel->OnckickRejoin(); };
    // A two-player table is a BriscolaPlayer's business.
    if (client_.SceneName() == "Briscola")
        return {};
    // After a lay-down the caller's cards lie on the table, and the result shows once they are put away.
    if (auto* result = qobject_cast<RisultatoManager*>(front); result && result->MostraCarte())
        return [result] { result->OnClickCloseCarteChiamante(); };
    if (auto* panel = qobject_cast<OutcomePanel*>(front))
        return panel->MayClose() ? [panel] { panel->OnClickContinua(); } : Action();
    if (qobject_cast<Matchmaking*>(front))
        return {};
    // Dismisses whatever else lies over the scene, so a popup that needs another answer must be
    // tested above this line.
    if (front != client_.Scene<Screen>())
        return [front] { front->Back(); };

    if (auto* room = qobject_cast<SalottoManager*>(front); room && room->StartCountdown()->Running())
        return [room] { room->OnClickStart(); };
    if (auto* table = qobject_cast<MatchManager*>(front))
        return NextActionAt(*table, *this);
    if (auto* end = qobject_cast<FinePartitaManager*>(front); end && end->Timer()->Running() && habits_.playsOn)
        return [end] { end->OnClickContinua(); };
    return {};
}

void ScriptedPlayer::Wake()
{
    // A signal during a running Attend can be dropped, because Attend asks again before it acts
    // and before it stops.
    if (!attention_.IsRunning() && NextAction())
        attention_ = Attend();
}

Step ScriptedPlayer::Attend()
{
    do {
        // With thinkSeconds at 0.3 the wait runs from 0.15 up to 0.3 seconds.
        const double thought = habits_.thinkSeconds * (1 + random_.Fraction()) / 2;
        co_await Seconds(thought);
        // The screen may have changed during the wait, so the choice is made afresh.
        if (const Action action = NextAction())
            action();
        if (std::exchange(asleep_, false))
            co_await Seconds(client_->title.DefaultServer.TurnTimer);
    } while (NextAction());
}

} // namespace zarn::test
