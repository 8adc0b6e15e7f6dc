#pragma once

#include "server/common/call.h"
#include "server/common/game_ledger.h"

namespace zarn::server {

/// Tells other areas that something happened. They run inside the same transaction, and may refuse it.
template <class Event>
class Hook {
public:
    using Observer = std::function<void(Call&, const Event&)>;

    void Observe(Observer observer) { observers_.push_back(std::move(observer)); }

    void Notify(Call& call, const Event& event) const
    {
        for (const Observer& observer : observers_)
            observer(call, event);
    }

private:
    std::vector<Observer> observers_;
};

enum class Outcome { Win, Loss, WinByAbandonment };

/// The calling player has settled a game.
struct Settlement {
    Outcome outcome;
    VarianteGioco variante;
    ModalitaGioco modalita;
    /// How the balances moved, entry fees included.
    int gems;
    int chips;
};

/// The calling player has added to his counts of games. A refunded game is -1 started.
struct GamesCounted {
    VarianteGioco variante;
    ModalitaGioco modalita;
    int started;
    int won;
};

/// The room service has relayed a deal: the game's record exists. Nobody calls, so `call.player` is empty.
struct GameDealt {
    const GameRecord& game;
};

/// The auction of a recorded game has opened, or a two-player match's first leg has started: every seat's entry is
/// due. Once for each game; as GameDealt, nobody calls.
struct GamePaid {
    const GameRecord& game;
};

/// A recorded game has ended, once for each game: also one that a restart of the server interrupted. As GameDealt,
/// nobody calls.
struct GameEnded {
    const GameRecord& game;
};

struct Hooks {
    Hook<Settlement> settled;
    Hook<GamesCounted> gamesCounted;
    /// The calling player has posted one of the backend's statistics.
    Hook<StatisticValue> statisticPosted;
    Hook<GameDealt> gameDealt;
    Hook<GamePaid> gamePaid;
    Hook<GameEnded> gameEnded;
};

} // namespace zarn::server
