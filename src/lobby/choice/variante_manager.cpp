/*
 * Lets the player choose a variant or a region and connects to the matching lobby. A click only
 * starts the connection; the table list opens when the lobby reports that it was joined. A
 * disconnection starts another attempt, spaced from the last one.
 */
#include "lobby/choice/variante_manager.h"

namespace zarn {
namespace {

constexpr double SecondsBetweenAttempts = 1;

} // namespace

void VarianteManager::Start()
{
    BriscolaManager& selection = lobby_.core.selection;
    selection.Reset();
    Embed("Varianti/Actions");
    for (const VarianteGioco variante : FivePlayerVariants)
        Embed("Varianti/" + NameOf(variante), variante);
    Listen(lobby_.rooms, &RoomClient::JoinedLobby, [this, &selection] {
        SetBusy(false);
        // A region can be chosen before any variant. The lobby is then joined, but the player
        // stays here.
        if (selection.Variante != VarianteGioco::Null)
            navigator.LoadScene("Tavoli");
    });
    Listen(lobby_.rooms, &RoomClient::Disconnected, [this] {
        // The earlier wait is stopped first, so that two retries don't run side by side.
        retry_.Stop();
        retry_ = ConnectAgain();
    });
}

void VarianteManager::OnClickVariante(const QString& variante)
{
    lobby_.core.selection.Variante = EnumNamed<VarianteGioco>(variante).value_or(VarianteGioco::Null);
    lobby_.core.sounds.PlayIn();
    Connect();
}

void VarianteManager::OnClickRegion(const QString& region)
{
    lobby_.connection.region = region;
    regionPanel_ = false;
    emit changed();
    Connect();
}

void VarianteManager::Back()
{
    // The exchange closes the region panel and tells whether it was open, so the first press only
    // closes the panel.
    if (std::exchange(regionPanel_, false))
        emit changed();
    else
        navigator.LoadScene("Menu");
}

void VarianteManager::Connect()
{
    SetBusy(true);
    lastAttempt_ = Clock().Now();
    lobby_.connection.ConnectTo(lobby_.core.selection.Variante);
}

Step VarianteManager::ConnectAgain()
{
    // Counted from the start of the last attempt: one that failed after 0.3 seconds is followed by
    // a wait of 0.7.
    co_await Seconds(SecondsBetweenAttempts - ToSeconds(Clock().Now() - lastAttempt_));
    // The connection may have come back during the wait.
    if (!lobby_.rooms.IsConnected())
        Connect();
}

} // namespace zarn
