#pragma once

#include "lobby/lobby.h"

namespace zarn {

/// The main menu's carousel of the six modes. It reopens turned the way it was left.
class CaroselloManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QStringList modes READ Modes CONSTANT)
    /// The position in `modes` of the one in front.
    Q_PROPERTY(int indice READ Indice NOTIFY changed)

public:
    explicit CaroselloManager(Lobby& lobby);

    QStringList Modes() const;
    int Indice() const { return indice_; }

    /// No variant offers the mode at its ordinary tables.
    Q_INVOKABLE bool IsLocked(int position) const;
    Q_INVOKABLE void OnClickRight() { Turn(1); }
    Q_INVOKABLE void OnClickLeft() { Turn(-1); }
    /// Leads to the choice of a variant, whose table list then opens on the mode in front.
    Q_INVOKABLE void OnClickEntra();

protected:
    void Leave() override;

private:
    void Turn(int steps);

    Lobby& lobby_;
    int indice_ = 0;
};

} // namespace zarn
