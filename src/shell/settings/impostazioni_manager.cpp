/*
 * Carries the settings between the player's preferences and the popup. A deck is written to the
 * preferences at each arrow click, while the three switches wait in members until Back() copies
 * them and saves everything.
 */
#include "shell/settings/impostazioni_manager.h"

namespace zarn {

ImpostazioniManager::ImpostazioniManager(Shell& shell)
    : Screen(shell.core.navigator), core_(shell.core), preferenze_(core_.player.Preferenze),
      impostaAvatar_(this, core_), sfondi_(this, core_.web, *shell.skins.Sfondo()),
      tavoli_(this, core_.web, *shell.skins.Tavolo())
{
    // A stored name that is not in NomeMazzi leaves indiceMazzo_ at 0, the first deck.
    const auto chosen = std::find(NomeMazzi.begin(), NomeMazzi.end(), preferenze_.NomeMazzo);
    if (chosen != NomeMazzi.end())
        indiceMazzo_ = int(chosen - NomeMazzi.begin());
}

void ImpostazioniManager::OnClickButton(int index)
{
    tab_ = index;
    emit changed();
    // SkinList::Load() appends to its choices, so loading a tab twice would show each picture
    // twice.
    if (!visitedTabs_.insert(index).second)
        return;
    if (index == AvatarTab) {
        impostaAvatar_.Load();
    } else if (index == SkinsTab) {
        sfondi_.Load(core_.web.Urls().SfondiUrl, "ListaSfondi.php");
        tavoli_.Load(core_.web.Urls().TavoliUrl, "ListaTavoli.php");
    }
}

void ImpostazioniManager::SelectMazzo(int index)
{
    // The arrows stop at the ends: at index 0 the left one asks for -1 and gets 0.
    indiceMazzo_ = std::clamp(index, 0, Mazzi() - 1);
    preferenze_.NomeMazzo = NomeMazzo();
    emit changed();
}

void ImpostazioniManager::Back()
{
    preferenze_.Musica = musica_;
    preferenze_.Effetti = effetti_;
    preferenze_.AstaParlante = astaParlante_;
    if (musica_)
        core_.sounds.colonnaSonora.Play();
    else
        core_.sounds.colonnaSonora.Stop();
    core_.player.SavePreferenze();
    Close();
}

} // namespace zarn
