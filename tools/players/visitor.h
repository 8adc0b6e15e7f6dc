#pragma once

#include "support/client/briscola_player.h"
#include "support/client/scripted_player.h"

namespace zarn::tools {

/// Who a visitor is: his name, and whether his avatar is a woman's.
struct Persona {
    const char* name;
    bool female;
};

/// A scripted player who finds his own way from the first screen to a table at which a person is waiting, and leaves
/// it when no person is left.
class Visitor : public Owner {
public:
    /// `scripted` collects the player ids of all visitors.
    Visitor(test::Client& client, Persona persona, std::set<QString>& scripted);

private:
    Step Roam();
    void TakeStep();
    void ChooseName();
    void VisitNextLobby();
    void LookForTable();
    void LeaveUnlessAPersonWaits();

    test::Client& client_;
    const Persona persona_;
    std::set<QString>& scripted_;
    std::optional<test::ScriptedPlayer> player_;
    test::BriscolaPlayer duellist_{client_, client_.random.Next()};
    std::size_t lobbiesVisited_ = 0;
    /// The variant in whose tournament a table is waiting, and how many more steps he spends on getting there.
    VarianteGioco tournament_ = VarianteGioco::Null;
    int stepsToTournament_ = 0;
};

} // namespace zarn::tools
