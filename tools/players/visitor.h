#pragma once

#include "support/client/scripted_player.h"

namespace zarn::tools {

/// A scripted player who finds his own way from the first screen to a table at which a person is waiting, and leaves
/// it when no person is left.
class Visitor : public Owner {
public:
    /// `scripted` collects the player ids of all visitors.
    Visitor(test::Client& client, QString name, std::set<QString>& scripted);

private:
    Step Roam();
    void TakeStep();
    void ChooseName();
    void LookForTable();

    test::Client& client_;
    const QString name_;
    std::set<QString>& scripted_;
    std::optional<test::ScriptedPlayer> player_;
    std::size_t lobbiesVisited_ = 0;
};

} // namespace zarn::tools
