/*
 * Opens each toast and dialog through the navigator, packing its texts and action into the
 * screen's arguments. Actions that callers hand in pass through OwnedBy first, so a dialog always
 * holds something it can call and needs no check of the owner itself.
 */
#include "core/dialogs/dialogs.h"

#include "core/dialogs/dialog_screens.h"
#include "platform/ui/navigator.h"

namespace zarn {
namespace {

Action OwnedBy(const Owner* owner, Action action)
{
    // The action needs an owner to run: given with a null owner it is replaced by one that does
    // nothing, just as an empty action is.
    return owner && action ? Action(owner->Owned(std::move(action))) : Action([] {});
}

} // namespace

void Dialogs::Toast(const QString& message, double seconds)
{
    navigator_.Open<BriscolaMessage>({.message = message, .seconds = seconds});
}

void Dialogs::PrivateMessage(const QString& mittente, const QString& message, double seconds)
{
    navigator_.Open<ZarnMessageManager>({mittente, message, seconds});
}

void Dialogs::Error(const QString& title, const QString& message)
{
    // An empty function rather than none, because CloseAndAct calls the action without testing it.
    navigator_.Open<DialogErrorManager>({title, message, [] {}});
}

void Dialogs::Message(const QString& title, const QString& body, const Owner* owner, Action onClose)
{
    navigator_.Open<WaitMessageManager>({title, body, OwnedBy(owner, std::move(onClose))});
}

void Dialogs::Confirm(const QString& title, const QString& body, const Owner* owner, Action onConferma)
{
    // Zero seconds means that the confirm button is unlocked from the start.
    Confirm(title, body, 0, owner, std::move(onConferma));
}

void Dialogs::Confirm(const QString& title, const QString& body, int seconds, const Owner* owner, Action onConferma)
{
    navigator_.Open<YesNoManager>({title, body, OwnedBy(owner, std::move(onConferma)), seconds});
}

void Dialogs::Indesiderato(const Owner* owner, Action callback)
{
    navigator_.Open<zarn::Indesiderato>({"TAVOLO NON DISPONIBILE",
                                         "Sei stato espulso da questo tavolo.\nScegline un altro per giocare.",
                                         OwnedBy(owner, std::move(callback))});
}

void Dialogs::TimeOut()
{
    navigator_.Open<TimeOutManager>({"TEMPO SCADUTO", "Hai perso il tuo posto al tavolo.",
                                     [&navigator = navigator_] { navigator.LoadScene("Menu"); }});
}

} // namespace zarn
