#pragma once

#include "core/core.h"
#include "platform/ads/ad_networks.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The friend requests that the player has received, or those that he has sent.
class RichiesteAmiciziaManager : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* lista READ Lista CONSTANT)

public:
    enum class Direction { Ricevute, Inviate };

    RichiesteAmiciziaManager(Screen& host, Core& core, Direction direction)
        : Owner(&host), host_(host), core_(core), direction_(direction)
    {}

    RowModel* Lista() { return &lista_; }
    void LoadRichieste();

    /// Accepts a received request.
    Q_INVOKABLE void OnClick(int id);
    /// Refuses a received request, or withdraws a sent one.
    Q_INVOKABLE void OnClickElimina(int id);

private:
    void RemoveRowAfter(const Future<bool>& deletion, int id);
    void Show();

    Screen& host_;
    Core& core_;
    Direction direction_;
    std::vector<RichiestaDataModel> richieste_;
    /// The requests whose answer is on its way.
    std::set<int> pending_;
    RowModel lista_{this, "Id"};
};

/// The players whom the player has blocked.
class BlackListManager : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* lista READ Lista CONSTANT)

public:
    BlackListManager(Screen& host, Core& core) : Owner(&host), host_(host), core_(core) {}

    RowModel* Lista() { return &lista_; }
    void OnClickTabBlackList() { lista_.Assign(core_.player.BlackList.Items); }

    Q_INVOKABLE void RemoveFromBlackList(const QString& playFabId);

private:
    Screen& host_;
    Core& core_;
    RowModel lista_{this};
};

/// The social screen: one tab for each of the three lists above.
class SocialManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int tab MEMBER tab_ NOTIFY changed)
    Q_PROPERTY(zarn::RichiesteAmiciziaManager* ricevute READ Ricevute CONSTANT)
    Q_PROPERTY(zarn::RichiesteAmiciziaManager* inviate READ Inviate CONSTANT)
    Q_PROPERTY(zarn::BlackListManager* blackList READ BlackList CONSTANT)

public:
    enum Tab { RicevuteTab, InviateTab, BlackListTab };
    Q_ENUM(Tab)

    SocialManager(Core& core, PlacementAdNetwork& ads);

    RichiesteAmiciziaManager* Ricevute() { return &ricevute_; }
    RichiesteAmiciziaManager* Inviate() { return &inviate_; }
    BlackListManager* BlackList() { return &blackList_; }

    Q_INVOKABLE void OnClickTab(int tab);
    void Back() override;

protected:
    void Start() override;

private:
    PlacementAdNetwork& ads_;
    int tab_ = RicevuteTab;
    RichiesteAmiciziaManager ricevute_;
    RichiesteAmiciziaManager inviate_;
    BlackListManager blackList_;
};

/// Leads to the social screen, and counts the requests that wait there.
class RichiesteAmiciziaButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int count MEMBER count_ NOTIFY changed)

public:
    explicit RichiesteAmiciziaButton(Core& core) : Screen(core.navigator), core_(core) {}

    Q_INVOKABLE void OnClick() { navigator.LoadScene("Social"); }

protected:
    void Start() override;

private:
    void LoadCount();

    Core& core_;
    int count_ = 0;
};

} // namespace zarn
