/*
 * Works out where each toast stands among the open popups and runs the timers that close toasts
 * and unlock buttons. A toast stores no position: Offset and Piled are computed from the
 * navigator's popup list at each reading, and `changed`, passed on from the toasts below, tells
 * the view to read them again. The dialogs share CloseAndAct, which closes before it runs the
 * action.
 */
#include "core/dialogs/dialog_screens.h"

#include "platform/ui/navigator.h"

#include <algorithm>

namespace zarn {

BriscolaMessage::BriscolaMessage(Navigator& navigator, Arguments arguments)
    : Screen(navigator), arguments_(std::move(arguments))
{
    // The stack closes up when a toast below this one ends or changes its size.
    for (Screen* popup : navigator.Popups()) {
        if (auto* below = qobject_cast<BriscolaMessage*>(popup)) {
            Listen(*below, &Screen::changed, [this] { emit changed(); });
            Listen(*below, &Screen::closing, [this] { emit changed(); });
        }
    }
    overPopup_ = std::ranges::any_of(navigator.Popups(), &Screen::IsModal);
    // A popup that opens later covers the place under the header where the toast stands.
    Listen(navigator, &Navigator::opened, [this](Screen* screen) {
        // The flag is not cleared when the popup closes, so the toast keeps its place.
        if (!overPopup_ && screen->IsModal() &&
            std::ranges::find(this->navigator.Popups(), screen) != this->navigator.Popups().end()) {
            overPopup_ = true;
            emit changed();
        }
    });
}

std::vector<const BriscolaMessage*> BriscolaMessage::StackUpToHere() const
{
    std::vector<const BriscolaMessage*> stack;
    for (const Screen* popup : navigator.Popups()) {
        if (const auto* toast = qobject_cast<const BriscolaMessage*>(popup))
            stack.push_back(toast);
        if (popup == this)
            break;
    }
    return stack;
}

bool BriscolaMessage::Repeats(const BriscolaMessage& other) const
{
    // The class counts too: a toast with a sender never repeats a plain one with the same text.
    return metaObject() == other.metaObject() && arguments_.message == other.arguments_.message &&
           arguments_.mittente == other.arguments_.mittente;
}

qreal BriscolaMessage::Offset() const
{
    const std::vector<const BriscolaMessage*> stack = StackUpToHere();
    qreal offset = 0;
    // A pile takes room once, through its last toast. With A, A, B of extents 40, 40 and 60, the
    // second A stands at 0 and B at 40; Piled gives 1 for both.
    for (std::size_t i = 0; i + 1 < stack.size(); ++i) {
        if (!stack[i + 1]->Repeats(*stack[i]))
            offset += stack[i]->extent_;
    }
    return offset;
}

int BriscolaMessage::Piled() const
{
    const std::vector<const BriscolaMessage*> stack = StackUpToHere();
    int piled = 0;
    for (std::size_t i = 1; i < stack.size(); ++i)
        piled += stack[i]->Repeats(*stack[i - 1]) ? 1 : 0;
    return piled;
}

void BriscolaMessage::SetExtent(qreal extent)
{
    if (extent == extent_)
        return;
    extent_ = extent;
    emit changed();
}

void BriscolaMessage::Start()
{
    After(arguments_.seconds, [this] { CloseAnimated(); });
}

void ZarnMessageManager::Start()
{
    // The base timer still closes the toast, so one shown for 3 seconds goes before its button
    // unlocks.
    BriscolaMessage::Start();
    After(5, [this] {
        closable_ = true;
        emit changed();
    });
}

void ZarnMessageManager::OnClickClose()
{
    if (closable_)
        CloseAnimated();
}

MessageDialog::MessageDialog(Navigator& navigator, Arguments arguments)
    : Screen(navigator), arguments(std::move(arguments))
{}

void MessageDialog::CloseAndAct()
{
    // A second press finds the dialog ended, so the action runs once at most. The action is called
    // untested and must not be empty.
    if (HasEnded())
        return;
    Close();
    arguments.action();
}

QString YesNoManager::ConfermaText() const
{
    return Unlocked() ? "CONFERMA" : QString("CONFERMA (%1)").arg(arguments.lockSeconds);
}

void YesNoManager::OnClickConferma()
{
    if (Unlocked())
        CloseAndAct();
}

Step YesNoManager::CountDown()
{
    // With 3 seconds the text goes from CONFERMA (3) to CONFERMA (1), then loses its number. With
    // 0 the loop is skipped.
    while (!Unlocked()) {
        co_await Seconds(1);
        --arguments.lockSeconds;
        emit changed();
    }
}

} // namespace zarn
