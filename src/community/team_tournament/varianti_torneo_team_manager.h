#pragma once

#include "lobby/lobby.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The entrance to the team tournament: in each variant the player pays for a manche, follows it and goes to its
/// tables.
class VariantiTorneoTeamManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* variants READ Variants CONSTANT)

public:
    explicit VariantiTorneoTeamManager(Lobby& lobby) : Screen(lobby.core.navigator), lobby_(lobby), core_(lobby.core) {}

    RowModel* Variants() { return &variants_; }

    Q_INVOKABLE void OnClickDiritto(const QString& name);
    Q_INVOKABLE void OnClickEntra(const QString& name);
    Q_INVOKABLE void OnClickClassifica(const QString& name);
    void Back() override { navigator.LoadScene("Menu"); }

protected:
    void Start() override;

private:
    /// Empty for a variant that is not offered.
    std::optional<VarianteGioco> Offered(const QString& name) const;
    bool MayEnter(VarianteGioco variante) const;
    void PayManche(VarianteGioco variante, int gemme);
    void ShowVariants();

    Lobby& lobby_;
    Core& core_;
    RowModel variants_{this, "Name"};
};

/// The main menu's way into the team tournament, open to the members of approved teams.
class TorneoTeamButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool interactable READ Interactable NOTIFY changed)

public:
    explicit TorneoTeamButton(Core& core) : Screen(core.navigator), core_(core) {}

    bool Interactable() const;

    Q_INVOKABLE void OnClickTorneoTeam();

protected:
    void Start() override;

private:
    Core& core_;
};

} // namespace zarn
