#pragma once

#include "core/core.h"
#include "core/records/boards.h"
#include "platform/ui/row_model.h"
#include "platform/wire/leaderboard_messages.h"

namespace zarn {

/// One line of any board.
struct BoardRow {
    QString PlayFabId;
    /// From 1.
    int Posizione = 0;
    QString DisplayName;
    QString AvatarUrl;
    int Punti = 0;
    /// Punti, read as packed medals.
    zarn::Medaglie Medaglie;
    PrizeTable Premio;
    /// Filled in on the boards that look it up, when the reply arrives.
    TeamDataModel Team;
    bool Mine = false;
    /// Some positions above this one are not listed.
    bool AfterGap = false;
};
BOOST_DESCRIBE_STRUCT(BoardRow, (),
                      (PlayFabId, Posizione, DisplayName, AvatarUrl, Punti, Medaglie, Premio, Team, Mine, AfterGap))

struct BoardQuery {
    QString statistic;
    int top = 10;
    /// How many entries around the player follow the best ones.
    int around = 5;
    /// The best ones are shown without waiting for those, and stay if those cannot be read.
    bool topStandsAlone = false;
    bool withTeams = false;
    std::optional<int> version;
    std::vector<PrizeTable> prizes;
};

/// The rows of a board and the requests that fill them. A new load empties the board and drops the replies to the one
/// before it; a load that fails leaves the board empty.
class BoardLoader : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* rows READ Model CONSTANT)
    Q_PROPERTY(QVariantList podium READ Podium NOTIFY changed)
    Q_PROPERTY(bool loading READ Loading NOTIFY changed)

public:
    /// What a source gives: the entries, or none after a failure.
    using Entries = std::optional<std::vector<LeaderboardEntry>>;

    BoardLoader(Core& core, Owner* parent) : Owner(parent), core_(core) {}

    void Load(BoardQuery query);
    /// Shows the entries of some other source, once they arrive.
    void Load(const Future<Entries>& source, BoardQuery query = {.around = 0});
    /// Empty, and waiting for a Load.
    void Wait() { Reset(true); }
    void Clear() { Reset(false); }

    template <class Request>
    Future<Entries> Ask(const Request& request)
    {
        return core_.backend.Call(request).Then(this, [](const BackendResult<LeaderboardReply>& result) {
            return result ? Entries(result->Leaderboard) : std::nullopt;
        });
    }

    const std::vector<BoardRow>& Rows() const { return rows_; }
    RowModel* Model() { return &model_; }
    /// The rows of the first three places, as far as they are taken.
    QVariantList Podium() const;
    bool Loading() const { return loading_; }

signals:
    void changed();

private:
    void Reset(bool loading);
    void OnTop(const Entries& top);
    void OnAround(const Entries& around);
    void Add(const std::vector<LeaderboardEntry>& entries);
    void LookUpTeam(std::size_t row);
    void Show(bool loading);

    Core& core_;
    /// Owns the callbacks of the current load.
    std::unique_ptr<Owner> load_;
    BoardQuery query_;
    std::vector<BoardRow> rows_;
    RowModel model_{this};
    bool loading_ = false;
};

/// A screen that shows one board at a time.
class BoardScreen : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::BoardLoader* board READ Board CONSTANT)
    Q_PROPERTY(QString variante READ VarianteName NOTIFY changed)

public:
    /// A board that is opened with no five-player variant shows Giro Morto.
    BoardScreen(Core& core, VarianteGioco variante)
        : Screen(core.navigator), core(core), Variante(IsFivePlayer(variante) ? variante : VarianteGioco::GiroMorto),
          board(core, this)
    {}

    BoardLoader* Board() { return &board; }
    QString VarianteName() const { return NameOf(Variante); }

protected:
    void Start() override { LoadClassifica(); }
    virtual void LoadClassifica() = 0;

    /// Changes one of the choices that say which board is shown.
    template <class T>
    void Choose(T& choice, T value)
    {
        choice = value;
        LoadClassifica();
        emit changed();
    }

    Core& core;
    VarianteGioco Variante;
    BoardLoader board;
};

} // namespace zarn
