#pragma once

#include "shell/shell.h"

namespace zarn {

/// The places in the main menu for which the folders below register their own entry buttons.
namespace MenuSlot {
/// The large tile of the two-player game.
inline constexpr char Briscola[] = "Menu/Briscola";
inline constexpr char Carousel[] = "Menu/Carousel";
/// A grid of MenuTile.
inline constexpr char Tiles[] = "Menu/Tiles";
/// The row of MenuButton along the bottom.
inline constexpr char Toolbar[] = "Menu/Toolbar";
/// The MenuEntry lines of the side menu.
inline constexpr char Side[] = "Menu/Side";
inline constexpr char Banner[] = "Menu/Banner";
} // namespace MenuSlot

/// The hub of the app: the sign-in ends here and nearly every back button leads here.
class MainMenuManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool menuPanel READ MenuPanel NOTIFY changed)
    Q_PROPERTY(bool assistenzaOffered READ AssistenzaOffered CONSTANT)

public:
    explicit MainMenuManager(Shell& shell) : Screen(shell.core.navigator), shell_(shell), core_(shell.core) {}

    bool MenuPanel() const { return menuPanel_; }
    bool AssistenzaOffered() const { return core_.title.Impostazioni.Assistenza.Abilitata; }

    // The games
    Q_INVOKABLE void OnClickChips();
    Q_INVOKABLE void OnClickBriscola();
    Q_INVOKABLE void OnClickTeam();

    // Other scenes
    Q_INVOKABLE void OnClickClassifica() { Enter("Medagliere"); }
    Q_INVOKABLE void OnClickAmici() { Enter("Amici"); }
    Q_INVOKABLE void OnClickSegnalazioni() { navigator.LoadScene("Segnalazioni"); }
    Q_INVOKABLE void OnClickFaq() { navigator.LoadScene("Faq"); }
    Q_INVOKABLE void OnClickCercaUtente() { navigator.LoadScene("CercaUtente"); }
    Q_INVOKABLE void OnClickAlbo() { navigator.LoadScene("AlboDoro"); }
    Q_INVOKABLE void OnClickAssistenza() { navigator.LoadScene("Assistenza"); }

    // Popups
    Q_INVOKABLE void OnCLickAvatar() { Open("UserInfo/PopUpUserInfo"); }
    Q_INVOKABLE void OnClickLinkAccount() { Open("Account/CreaAccountPremium"); }
    Q_INVOKABLE void OnClickImpostazioni() { Open("Impostazioni/PopUpImpostazioni"); }
    Q_INVOKABLE void OnClickStatistiche() { Open("UserStatistics/StatisticheUtente"); }
    Q_INVOKABLE void OnClickRecuperaAccount() { Open("RecuperaAccount/prefabRecuperaAccount"); }
    Q_INVOKABLE void OnClickLegenda() { Open("Info/prefabInfoLegenda"); }
    Q_INVOKABLE void OnClickInfo();
    Q_INVOKABLE void OnClickPersonalizzaAvatar();

    Q_INVOKABLE void OnClickMenu() { ShowMenuPanel(true); }
    Q_INVOKABLE void OnClickOutSidePanelMenu() { ShowMenuPanel(false); }
    Q_INVOKABLE void OnClickFacebook();
    Q_INVOKABLE void OnCLickEsci();
    void Back() override;

protected:
    void Start() override;

private:
    void Enter(const QString& scene);
    void Open(const QString& popup);
    void ShowMenuPanel(bool shown);

    Shell& shell_;
    Core& core_;
    bool menuPanel_ = false;
};

} // namespace zarn
