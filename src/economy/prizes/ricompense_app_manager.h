#pragma once

#include "economy/ads/rewarded_video.h"
#include "economy/economy.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The rewards inbox. Its handlers take a reward's id.
class RicompenseAppManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* items READ Items CONSTANT)

public:
    static constexpr char Path[] = "PopUpRicompense";

    explicit RicompenseAppManager(Economy& economy);

    RowModel* Items() { return &rows_; }

    Q_INVOKABLE void OnClickRitira(int id);
    Q_INVOKABLE void OnClickRichiediVideo(int id);
    Q_INVOKABLE void OnClickGuarda(int id);

private:
    void EnableAllButtons(bool value);
    void Fill();

    Core& core_;
    RewardsBox& box_;
    RewardedVideo video_;
    RowModel rows_{this, "IdRicompensa"};
    /// The rows that do not offer their usual button.
    std::set<int> waiting_;
    /// The row whose video is ready.
    std::optional<int> watchable_;
};

class RicompenseButtonManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int count READ Count NOTIFY changed)

public:
    RicompenseButtonManager(Navigator& navigator, RewardsBox& box) : Screen(navigator), box_(box) {}

    int Count() const { return int(box_.Items().size()); }
    Q_INVOKABLE void OnClick() { navigator.Open<RicompenseAppManager>(); }

protected:
    void Start() override;

private:
    RewardsBox& box_;
};

} // namespace zarn
