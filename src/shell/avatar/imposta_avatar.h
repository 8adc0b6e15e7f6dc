#pragma once

#include "core/core.h"

namespace zarn {

/// The picker of the stock avatars. Browsing changes the player's reference at once; only saving stores it.
class ImpostaAvatar : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QStringList nomiAvatar MEMBER nomiAvatar_ NOTIFY changed)
    Q_PROPERTY(int indiceAvatar MEMBER indiceAvatar_ NOTIFY changed)
    /// The player shows a picture of his own, so he has a choice to make between that and the stock one.
    Q_PROPERTY(bool personalizzaPanel MEMBER personalizzaPanel_ CONSTANT)
    /// The list of names has not arrived yet.
    Q_PROPERTY(bool loading MEMBER loading_ NOTIFY changed)

public:
    ImpostaAvatar(Owner* parent, Core& core);

    void Load();

    Q_INVOKABLE void OnClickLeftButton() { Show(indiceAvatar_ - 1); }
    Q_INVOKABLE void OnClickRightButton() { Show(indiceAvatar_ + 1); }
    Q_INVOKABLE void Show(int index);
    Q_INVOKABLE void OnClickMemorizza(bool useStock);

signals:
    void changed();

private:
    Core& core_;
    QStringList nomiAvatar_;
    int indiceAvatar_ = 0;
    bool personalizzaPanel_;
    bool loading_ = false;
};

} // namespace zarn
