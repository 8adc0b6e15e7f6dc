/*
 * Declares the screens that each show one leaderboard, and the buttons that lead to two of them.
 * BoardScreen loads the board at the start and again after each Choose, and a subclass supplies
 * LoadClassifica to say which board that is. The variant comes from the shared selection, from
 * Competitions or, for the roll of honour, from a fixed start value. Choices such as mode, page
 * and year live in the screen, so they start afresh with each new one.
 */
#pragma once

#include "community/boards/board_loader.h"
#include "community/competitions.h"

namespace zarn {

/// The chips won in one variant and mode, this week or this month, with the prize of each position.
class ClassificaVariante : public BoardScreen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString modalita READ ModalitaName NOTIFY changed)
    Q_PROPERTY(bool monthly MEMBER monthly_ NOTIFY changed)

public:
    // The variant is copied once, so it has to be in Competitions before this screen is made.
    ClassificaVariante(Core& core, const Competitions& competitions) : BoardScreen(core, competitions.chipsBoard) {}

    QString ModalitaName() const { return NameOf(modalita_); }

    Q_INVOKABLE void OnClickTab(const QString& modalita);
    // Goes through Choose, as assigning the flag alone would not load the other board.
    Q_INVOKABLE void OnClickClassifica() { Choose(monthly_, !monthly_); }
    Q_INVOKABLE void OnClickPunti();
    void Back() override { navigator.LoadScene("Varianti"); }

private:
    void LoadClassifica() override;

    // Opens on the weekly chips of this mode until a tab or the toggle is clicked.
    ModalitaGioco modalita_ = ModalitaGioco::Starter;
    bool monthly_ = false;
};

/// The tokens of the selected variant, one mode at a time.
class ClassificaModalita : public BoardScreen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString modalita READ ModalitaName NOTIFY changed)
    Q_PROPERTY(bool mayGoLeft READ MayGoLeft NOTIFY changed)
    Q_PROPERTY(bool mayGoRight READ MayGoRight NOTIFY changed)

public:
    explicit ClassificaModalita(Core& core) : BoardScreen(core, core.selection.Variante) {}

    QString ModalitaName() const { return NameOf(AllModes[indiceModalita_]); }
    // The index is unsigned, so a step down from 0 would wrap around; OnClickLeft asks here first.
    bool MayGoLeft() const { return indiceModalita_ > 0; }
    // Adds to the index instead of subtracting from the size, which is unsigned as well. With four
    // modes, index 2 may still move and index 3 may not.
    bool MayGoRight() const { return indiceModalita_ + 1 < AllModes.size(); }

    Q_INVOKABLE void OnClickLeft();
    Q_INVOKABLE void OnClickRight();
    void Back() override { navigator.LoadScene("Modalita"); }

private:
    void LoadClassifica() override;

    // Indexes AllModes without a check, so it must stay below the number of modes.
    std::size_t indiceModalita_ = 0;
};

/// The points of the selected variant and mode, the wins of the week and of all time, and last week's podium.
class ClassificaManager : public BoardScreen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(Page page MEMBER page_ NOTIFY changed)
    Q_PROPERTY(QString modalita READ ModalitaName CONSTANT)
    Q_PROPERTY(QString nomeClassifica MEMBER nomeClassifica_ NOTIFY changed)

public:
    // LoadClassifica has a case for each page, and a new page needs one there too.
    enum Page { Points, Week, Global, LastWeek };
    Q_ENUM(Page)

    explicit ClassificaManager(Core& core) : BoardScreen(core, core.selection.Variante) {}

    // Read from the shared selection, and not a choice of this screen: the page buttons leave it
    // alone.
    QString ModalitaName() const { return NameOf(core.selection.Modalita); }

    // Choose stores the page before it loads, because LoadClassifica decides by the stored page.
    // Clicking the page already open loads it again.
    Q_INVOKABLE void ShowClassifica() { Choose(page_, Points); }
    Q_INVOKABLE void OnClickSettimana() { Choose(page_, Week); }
    Q_INVOKABLE void OnClickGlobale() { Choose(page_, Global); }
    Q_INVOKABLE void OnClickSettimanaPrecedente() { Choose(page_, LastWeek); }
    void Back() override { navigator.LoadScene("Menu"); }

private:
    void LoadClassifica() override;
    void GetClassifica(const QString& title, const QString& statistic);

    Page page_ = Points;
    // Set by GetClassifica along with the load it names; Choose emits the change afterwards.
    QString nomeClassifica_;
};

/// The medal table of one variant and mode.
class ClassificaMedaglie : public BoardScreen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString modalita READ ModalitaName NOTIFY changed)

public:
    // Uses a field of its own in Competitions, so the chips board and the medal table can remember
    // different variants.
    ClassificaMedaglie(Core& core, const Competitions& competitions) : BoardScreen(core, competitions.medalBoard) {}

    QString ModalitaName() const { return NameOf(modalita_); }

    Q_INVOKABLE void OnClickTab(const QString& modalita);
    void Back() override { navigator.LoadScene("Varianti"); }

private:
    void LoadClassifica() override;

    ModalitaGioco modalita_ = ModalitaGioco::Starter;
};

/// The roll of honour: the medals that players and teams won in past years.
class AlboManager : public BoardScreen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int anno MEMBER anno_ NOTIFY changed)
    Q_PROPERTY(QString tipoClassifica READ TipoClassifica NOTIFY changed)
    Q_PROPERTY(bool mayGoLeft READ MayGoLeft NOTIFY changed)
    Q_PROPERTY(bool mayGoRight READ MayGoRight NOTIFY changed)

public:
    explicit AlboManager(Core& core);

    // Serves both the views and the server: the same word is sent as TIPO in the request.
    QString TipoClassifica() const { return teams_ ? "TEAM" : "GIOCATORI"; }
    bool MayGoLeft() const { return anno_ > FirstYear; }
    bool MayGoRight() const { return anno_ < lastYear_; }

    Q_INVOKABLE void OnClickVariante(const QString& variante);
    Q_INVOKABLE void OnClickCamnbia() { Choose(teams_, !teams_); }
    // Clamped as well as guarded by MayGoLeft, so a click at the first year stays on 2020 and only
    // reloads the board.
    Q_INVOKABLE void OnClickLeft() { Choose(anno_, std::max(anno_ - 1, FirstYear)); }
    Q_INVOKABLE void OnClickRight() { Choose(anno_, std::min(anno_ + 1, lastYear_)); }
    void Back() override { navigator.LoadScene("Menu"); }

private:
    // Bounds the years from below, both for the arrows and for the last year worked out in the
    // constructor.
    static constexpr int FirstYear = 2020;

    void LoadClassifica() override;

    // Must be declared before anno_, which is initialised from it. It is worked out once, so a
    // screen left open over New Year keeps its range.
    int lastYear_;
    int anno_;
    bool teams_ = false;
};

/// The buttons under a variant's name that open its two boards.
class VariantBoardButtons : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER

public:
    using Arguments = VarianteGioco;

    // The variant arrives as the scene's argument, and is written to Competitions only when a
    // button is clicked.
    VariantBoardButtons(Navigator& navigator, Competitions& competitions, VarianteGioco variante)
        : Screen(navigator), competitions_(competitions), variante_(variante)
    {}

    Q_INVOKABLE void OnClickClassifica();
    Q_INVOKABLE void OnClickMedaglie();

private:
    // A reference to the shared object, not a copy, since the boards read the choice from there
    // after this screen has handed over.
    Competitions& competitions_;
    VarianteGioco variante_;
};

} // namespace zarn
