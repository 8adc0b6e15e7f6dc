#pragma once

#include "core/core.h"
#include "core/records/rewards.h"

namespace zarn {

/// The client's copy of the rewards that wait for the player.
class RewardsBox : public Owner {
    Q_OBJECT

public:
    explicit RewardsBox(Core& core) : Owner(core.platform.scheduler), core_(core) {}

    const std::vector<RicompeseAppDataModel>& Items() const { return items_; }

    void Load();
    /// Claims a reward, and credits what the web API grants for it. The outcome tells whether a reply arrived.
    Future<bool> GetRicompensa(const RicompeseAppDataModel& ricompensa);

signals:
    void changed();

private:
    Core& core_;
    std::vector<RicompeseAppDataModel> items_;
};

} // namespace zarn
