/*
 * Shows the tournament standings of one variant, with nomeClassifica_ holding the chosen period
 * for both the tab and the loading.
 */
#pragma once

#include "community/boards/board_loader.h"

namespace zarn {

/// One variant's tournament standings of the day, the week, the month and the season.
class ClassificaTorneoManager : public BoardScreen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int tabIndex READ TabIndex NOTIFY changed)

public:
    static constexpr char Path[] = "Torneo/Classifica";
    using Arguments = VarianteGioco;

    using BoardScreen::BoardScreen;

    // The view's tabs must follow the enumerator values, since the number is cast straight from
    // the enum.
    int TabIndex() const { return int(nomeClassifica_); }

    Q_INVOKABLE void OnClickTab(int tabIndex)
    {
        // A number that matches no period falls back to the current one.
        Choose(nomeClassifica_, EnumNumbered<EnumNomeClassifica>(tabIndex).value_or(nomeClassifica_));
    }

private:
    void LoadClassifica() override
    {
        // Statistic and prizes use the same variant and period, so that they belong together.
        board.Load({.statistic = BoardName::Tournament(Variante, nomeClassifica_),
                    .prizes = TournamentPrizes(core.title, Variante, nomeClassifica_)});
    }

    EnumNomeClassifica nomeClassifica_ = EnumNomeClassifica::Daily;
};

} // namespace zarn
