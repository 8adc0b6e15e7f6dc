/*
 * Draws two numbers, shows them as a multiplication and runs the given action only when the typed
 * text equals their product.
 */
#include "shell/account/delete_confer_manager.h"

#include "platform/base/numbers.h"

namespace zarn {

DeleteConferManager::DeleteConferManager(Core& core, Arguments arguments)
    : Screen(core.navigator), onConferma_(std::move(arguments.onConferma)),
      numero1_(core.platform.random.Between(1000, 1999)), numero2_(core.platform.random.Between(100, 199))
{}

QString DeleteConferManager::Operazione() const
{
    return Grouped(numero1_) + " X " + Grouped(numero2_);
}

void DeleteConferManager::OnClickConferma()
{
    // IsOpen keeps a second click from running the action again after Close. The product fits an
    // int, being at most 1999 * 199 = 397801.
    if (!IsOpen() || ParseInt(display_) != numero1_ * numero2_)
        return;
    Close();
    onConferma_();
}

void DeleteConferManager::SetDisplay(const QString& text)
{
    display_ = text;
    emit changed();
}

} // namespace zarn
