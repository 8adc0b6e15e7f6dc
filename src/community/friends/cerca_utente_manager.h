/*
 * Declares the player search and the card it opens for one player. The search screen hands over
 * just an id and a name as the card's Arguments, and the card fetches the picture on its own when
 * it starts.
 */
#pragma once

#include "core/core.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// Another player's card, from which he is asked for friendship or blocked.
class PopUpGiocatoreInfoManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString playfabId READ PlayfabId CONSTANT)
    Q_PROPERTY(QString displayName READ DisplayName CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl_ NOTIFY changed)

public:
    static constexpr char Path[] = "PopUpGiocatoreInfo";
    using Arguments = PlayerRef;

    // The player is taken by value and moved in, so the card does not depend on the search row it
    // was opened from.
    PopUpGiocatoreInfoManager(Core& core, PlayerRef player)
        : Screen(core.navigator), core_(core), player_(std::move(player))
    {}

    const QString& PlayfabId() const { return player_.PlayFabId; }
    const QString& DisplayName() const { return player_.DisplayName; }

    Q_INVOKABLE void OnClickRchiediAmicizia();
    Q_INVOKABLE void OnClickBloccaGiocatore();

protected:
    void Start() override;

private:
    Core& core_;
    PlayerRef player_;
    // The avatar as the profile delivers it, kept as text and parsed only when a friendship
    // request is sent. It is empty until the profile has arrived.
    QString imageUrl_;
};

/// Finds players by name.
class CercaUtenteManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* utenti READ Utenti CONSTANT)
    Q_PROPERTY(bool searched MEMBER searched_ NOTIFY changed)

public:
    explicit CercaUtenteManager(Core& core) : Screen(core.navigator), core_(core) {}

    RowModel* Utenti() { return &utenti_; }

    Q_INVOKABLE void OnClickCerca(const QString& text);
    Q_INVOKABLE void OnClickMenu(const QString& playFabId, const QString& displayName);
    void Back() override { navigator.LoadScene("Menu"); }

private:
    Core& core_;
    // Set by the first search that succeeds and never reset, so a view can tell "nothing found"
    // from "not searched yet".
    bool searched_ = false;
    RowModel utenti_{this};
};

} // namespace zarn
