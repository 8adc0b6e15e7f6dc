/*
 * Declares the screen of the team tournament's tables and the row that describes one table. The
 * screen reads the selected variant when it is built and takes its rules and the player's manche
 * from there.
 */
#pragma once

#include "community/tournament/matchmaking.h"

namespace zarn {

struct TeamTableRow {
    // The room's name, which is also the key of the model, so it must be unique among the rows.
    QString IdTavolo;
    /// One for each player.
    std::vector<InfoTeamInRoom> Team;
    bool Playing = false;
};
BOOST_DESCRIBE_STRUCT(TeamTableRow, (), (IdTavolo, Team, Playing))

/// The team tournament's tables in the selected variant. Nobody chooses among them: the matchmaking does.
class TavoliTeamManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString variante READ VarianteName CONSTANT)
    Q_PROPERTY(zarn::RowModel* tables READ Tables CONSTANT)
    Q_PROPERTY(int iniziate READ Iniziate CONSTANT)
    Q_PROPERTY(int maxPartite READ MaxPartite CONSTANT)
    Q_PROPERTY(int punti READ Punti CONSTANT)

public:
    explicit TavoliTeamManager(Lobby& lobby);

    QString VarianteName() const { return NameOf(core_.selection.Variante); }
    RowModel* Tables() { return &tables_; }
    int Iniziate() const { return manche_.Iniziate; }
    int MaxPartite() const { return torneo_.MaxPartite; }
    int Punti() const { return manche_.GetPunti(torneo_); }

    Q_INVOKABLE void OnClickGioca();
    void Back() override;

protected:
    void Start() override;

private:
    void AggiornaListaTavoli();

    Lobby& lobby_;
    Core& core_;
    // A reference into the player's statistics, so matches started later are seen here. Its
    // initialiser uses core_, which must therefore be declared before it.
    const StatisticaTorneoDataModel& manche_;
    // A copy of the variant's rules, with a limit of 0 until the constructor finds them.
    VarianteTorneoTeamDataModel torneo_{.MaxPartite = 0};
    std::vector<TeamTableRow> listaTavoli_;
    RowModel tables_{this, "IdTavolo"};
};

} // namespace zarn
