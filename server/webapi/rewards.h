#pragma once

#include "server/common/call.h"

namespace zarn::server {

struct Reward {
    QString title;
    QString description;
    /// Gems or chips.
    EnumTipoPremio kind = EnumTipoPremio::Gemme;
    int amount = 0;
    /// It is collected only after a video.
    bool video = false;
    /// Who or what gave it, and from which app, as a client said.
    QString sender;
    QString app;
};

/// Puts a reward into a player's box, where it waits for GiorniRicompensa days. A reward of nothing is left out.
void GiveReward(Call& call, const QString& player, const Reward& reward);

} // namespace zarn::server
