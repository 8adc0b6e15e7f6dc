#pragma once

#include "community/boards/board_loader.h"
#include "economy/economy.h"

namespace zarn {

/// The team tournament's standings in the selected variant, in their current period or in the one before: the manches
/// of the day with the player's own position, and the week's general boards of players and of teams.
class ClassificaTeamManager : public BoardScreen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::BoardLoader* myPosition READ MyPosition CONSTANT)
    Q_PROPERTY(Page page MEMBER page_ NOTIFY changed)
    Q_PROPERTY(bool attuale MEMBER attuale_ NOTIFY changed)

public:
    static constexpr char Path[] = "TorneoTeam/Classifica";

    enum Page { Daily, Players, Teams };
    Q_ENUM(Page)

    ClassificaTeamManager(Core& core, EndGameInterstial& interstitial)
        : BoardScreen(core, core.selection.Variante), interstitial_(interstitial)
    {}

    BoardLoader* MyPosition() { return &myPosition_; }

    Q_INVOKABLE void OnClickTab(int page) { Choose(page_, Page(std::clamp<int>(page, Daily, Teams))); }
    Q_INVOKABLE void OnValueChangeAttuale(bool attuale) { Choose(attuale_, attuale); }
    void Back() override;

private:
    void Start() override;
    void LoadClassifica() override;
    QString NomeStatistica() const;
    void LoadVersion(int version);

    EndGameInterstial& interstitial_;
    BoardLoader myPosition_{core, this};
    /// Owns the wait for the versions of the board that was chosen last.
    std::unique_ptr<Owner> versions_;
    Page page_ = Daily;
    bool attuale_ = true;
};

/// The members of the player's team, with this week's points.
class ClassificaPlayerMyTeamManger : public BoardScreen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString teamName READ TeamName CONSTANT)

public:
    static constexpr char Path[] = "Team/ClassificaPlayerMyTeam";

    explicit ClassificaPlayerMyTeamManger(Core& core) : BoardScreen(core, VarianteGioco::Null) {}

    QString TeamName() const { return core.player.Team.TeamName; }

private:
    void LoadClassifica() override { board.Load(board.Ask(GetTeamMembersLeaderboard{})); }
};

} // namespace zarn
