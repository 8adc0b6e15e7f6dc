#pragma once

#include "lobby/lobby.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The modes of the current variant side by side, each leading to its tables.
class ModalitaManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString variante READ Variante CONSTANT)
    Q_PROPERTY(zarn::RowModel* modes READ Modes CONSTANT)

public:
    explicit ModalitaManager(Lobby& lobby) : Screen(lobby.core.navigator), lobby_(lobby) {}

    QString Variante() const { return NameOf(lobby_.core.selection.Variante); }
    RowModel* Modes() { return &modes_; }

    Q_INVOKABLE void OnClickModalita(const QString& modalita);
    Q_INVOKABLE void OnClikInfo(const QString& modalita);
    void Back() override { navigator.LoadScene("Varianti"); }

protected:
    void Start() override;

private:
    Lobby& lobby_;
    RowModel modes_{this, "Modalita"};
};

} // namespace zarn
