/*
 * Fills the list of sections once and replaces the questions each time a section is selected.
 */
#include "shell/help/faq_manager.h"

namespace zarn {

FaqManager::FaqManager(Core& core) : Screen(core.navigator), sessioni_(core.title.Faq.Sessioni)
{
    sessioniModel_.Assign(sessioni_);
    Select(0);
}

void FaqManager::Select(int index)
{
    // Also covers the constructor's Select(0) when the configuration has no sections: the
    // questions then stay empty.
    if (index < 0 || std::size_t(index) >= sessioni_.size())
        return;
    selected_ = index;
    domande_.Assign(sessioni_[std::size_t(index)].faq);
    emit changed();
}

} // namespace zarn
