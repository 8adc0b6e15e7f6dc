#pragma once

#include "support/client/briscola_player.h"
#include "support/client/scripted_player.h"

namespace zarn::tools {

/// Who a visitor is: his name, and whether his avatar is a woman's.
struct Persona {
    const char* name;
    bool female;
};

/// What an operator does for a visitor who has founded a team: approves it, given the founder's id. Teams wait for an
/// operator, so without one a visitor's team waits like anybody's.
using TeamApproval = std::function<void(const QString& founder)>;
/// What an operator does for a visitor who is about to found a team: makes his account a verified one, given his id.
using AccountVerification = std::function<void(const QString& player)>;

/// A scripted player who finds his own way from the first screen to a table at which a person is waiting, and leaves
/// it when no person is left. For the team tournament he founds a team of his own and sits in once it is approved; a
/// team that is turned down he dissolves after a while and founds another under a new name, until he has no name left.
class Visitor : public Owner {
public:
    /// `scripted` collects the player ids of all visitors.
    Visitor(test::Client& client, Persona persona, std::set<QString>& scripted, TeamApproval approval = {},
            AccountVerification verification = {});

private:
    Step Roam();
    void TakeStep();
    void ChooseName();
    void VisitNextLobby();
    void LookForTable();
    void LeaveUnlessAPersonWaits();
    /// True once he may play the team tournament; until then he does what a player does to get there.
    bool HasApprovedTeam();
    void FoundTeam();
    void AskForVerification();
    void DissolveRefusedTeam();
    void GiveUpTeams(const QString& reason);

    test::Client& client_;
    const Persona persona_;
    std::set<QString>& scripted_;
    const TeamApproval approval_;
    const AccountVerification verification_;
    bool verificationAsked_ = false;
    bool verified_ = false;
    bool approvalAsked_ = false;
    int teamsFounded_ = 0;
    bool dissolving_ = false;
    bool gaveUpTeams_ = false;
    std::optional<test::ScriptedPlayer> player_;
    test::BriscolaPlayer duellist_{client_, client_.random.Next()};
    std::size_t lobbiesVisited_ = 0;
    /// The variant and the mode of the tournament in which a table is waiting, and how many more steps he spends on
    /// getting there.
    VarianteGioco tournament_ = VarianteGioco::Null;
    ModalitaGioco tournamentMode_ = ModalitaGioco::Torneo;
    int stepsToTournament_ = 0;
};

} // namespace zarn::tools
