/*
 * A moderator's menu for one seat sends private messages and bans as table events, and the
 * listeners here apply the ones that arrive. An event takes effect only if its sender sits at the
 * table and holds the matching power, and only on the client whose own seat it names.
 */
#include "match/table/moderator_screens.h"

#include "match/table/partner_panels.h"

namespace zarn {
namespace {

// The powers come from the seated player's own record, not from the message. A sender with no seat
// counts as having none, so the seat is tested before it is used.
bool SenderHolds(const ZarnTavolo& tavolo, const RoomEvent& event, bool PoteriPlayer::*power)
{
    const auto seat = tavolo.SeatOf(event.sender);
    return seat && PowersOf(tavolo.PlayerAt(*seat)).*power;
}

} // namespace

void ListenToModerators(ZarnTavolo& tavolo)
{
    tavolo.stream.On<eventi::MessaggioPrivato>(1, [&tavolo](const RoomEvent& event, const auto& message) {
        if (!SenderHolds(tavolo, event, &PoteriPlayer::Messaggio_Privato))
            return false;
        // A message for another seat is still accepted, just not shown here.
        if (Seat(message.IDPLAYER) == tavolo.me)
            tavolo.core.dialogs.PrivateMessage(message.MITTENTE, message.MESSAGE, 15);
        return true;
    });
    tavolo.stream.On<eventi::BannaGiocatore>(1, [&tavolo](const RoomEvent& event, const auto& ban) {
        if (!SenderHolds(tavolo, event, &PoteriPlayer::Banna_Giocatore))
            return false;
        if (Seat(ban.IDPLAYER) == tavolo.me) {
            tavolo.core.player.Profilo.Bannato = true;
            tavolo.core.dialogs.Toast("Il Tuo Account sarà Sospeso Temporaneamente", 3);
        }
        return true;
    });
}

// The name is looked up through tavolo_ and seat_, which must stay declared before nomeGiocatore_
// because members are initialised in declaration order.
ModeratoreMenu::ModeratoreMenu(Core& core, Arguments arguments)
    : Screen(core.navigator), core_(core), tavolo_(*arguments.tavolo), seat_(arguments.seat),
      nomeGiocatore_(tavolo_.PlayerAt(seat_).nickName)
{}

void ModeratoreMenu::OnClickMessaggioPrivato(const QString& messaggio)
{
    tavolo_.Send(eventi::MessaggioPrivato{int(seat_), messaggio, core_.player.DisplayName});
    Close();
}

void ModeratoreMenu::OnClickBanna()
{
    // Nothing is sent until the confirmation callback runs.
    core_.dialogs.Confirm("CONFERMA", "Conferma Ban", this, [this] {
        tavolo_.Send(eventi::BannaGiocatore{int(seat_)});
        Close();
    });
}

void ModeratoreMenu::OnCLickDisabilitaChat()
{
    core_.dialogs.Confirm("CONFERMA", "Conferma Chat Filtrata", this, [this] { Close(); });
}

SpiaPanelManager::SpiaPanelManager(Navigator& navigator, const Arguments& arguments)
    : Screen(navigator), title_(arguments.title), cards_(IdsOf(arguments.cards))
{}

} // namespace zarn
