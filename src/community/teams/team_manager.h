#pragma once

#include "core/core.h"
#include "core/records/team_records.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// Takes a player out of his team.
Future<bool> EliminaGiocatore(Core& core, const QString& playFabId);

/// The team screen: the player's team with its budget and roster, or the way to found one, and his invitations.
class TeamManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant team READ Team NOTIFY changed)
    Q_PROPERTY(bool hasTeam READ HasTeam NOTIFY changed)
    Q_PROPERTY(bool mayLeave READ MayLeave NOTIFY changed)
    Q_PROPERTY(bool mayDissolve READ MayDissolve NOTIFY changed)
    Q_PROPERTY(int budget READ BadgetAmount NOTIFY changed)
    Q_PROPERTY(int countRichieste READ CountRichieste NOTIFY changed)
    Q_PROPERTY(int tab MEMBER tab_ NOTIFY changed)
    Q_PROPERTY(zarn::RowModel* players READ Players CONSTANT)
    Q_PROPERTY(zarn::RowModel* richieste READ Richieste CONSTANT)

public:
    enum Tab { PlayersTab, RichiesteTab };
    Q_ENUM(Tab)

    explicit TeamManager(Core& core) : Screen(core.navigator), core_(core) {}

    QVariant Team() const { return ToVariant(core_.player.Team); }
    bool HasTeam() const { return core_.player.Team.IdTeam != 0 || created_; }
    bool MayLeave() const { return core_.player.Team.IdTeam != 0 && !core_.player.Team.IsFondatore; }
    bool MayDissolve() const { return core_.player.Team.IdTeam != 0 && core_.player.Team.IsFondatore; }
    int BadgetAmount() const { return badgetAmount_; }
    int CountRichieste() const { return core_.player.CountRichiesteTeam; }
    RowModel* Players() { return &players_; }
    RowModel* Richieste() { return &richieste_; }

    /// A budget that cannot be read counts as 0.
    void AggiornaBadget();

    Q_INVOKABLE void OnClickTab(int tab);
    Q_INVOKABLE void OnClickCreaTeam();
    Q_INVOKABLE void OnClickEsciDalTeam();
    /// The founder leaves, and his team ends.
    Q_INVOKABLE void OnClickSciogliTeam();
    Q_INVOKABLE void OnClickClassifica();
    /// Opens the menu of that row of the roster.
    Q_INVOKABLE void OnClickMenu(int index);
    Q_INVOKABLE void OnClickAccetta(const QString& fondatore);
    void Back() override { navigator.LoadScene("Menu"); }

protected:
    void Start() override;

private:
    void ShowMyTeam();
    void LeaveTeam();
    void LoadPlayer();
    void LoadRichieste();

    Core& core_;
    /// The record of a team founded in this visit has no id yet.
    bool created_ = false;
    int badgetAmount_ = 0;
    int tab_ = PlayersTab;
    std::vector<PlayerTeamDataModel> roster_;
    RowModel players_{this, "Player_PlayFabId"};
    RowModel richieste_{this, "IdTeam"};
};

/// The main menu's way to the team screen. It reloads the team and the number of invitations.
class TeamMenuButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int count READ Count NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER interactable_ NOTIFY changed)

public:
    explicit TeamMenuButton(Core& core) : Screen(core.navigator), core_(core) {}

    int Count() const { return core_.player.CountRichiesteTeam; }

    Q_INVOKABLE void OnClickTeam();

protected:
    void Start() override;

private:
    Core& core_;
    bool interactable_ = false;
};

} // namespace zarn
