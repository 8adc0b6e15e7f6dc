#pragma once

#include "core/core.h"

namespace zarn {

/// The last barrier before a deletion: the player has to type the product of two numbers.
class DeleteConferManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString operazione READ Operazione CONSTANT)
    Q_PROPERTY(QString display MEMBER display_ NOTIFY changed)

public:
    static constexpr char Path[] = "PrefabConferm";
    struct Arguments {
        Action onConferma;
    };

    DeleteConferManager(Core& core, Arguments arguments);

    QString Operazione() const;

    Q_INVOKABLE void OnClickNumero(int cifra) { SetDisplay(display_ + QString::number(cifra)); }
    Q_INVOKABLE void OnClickBackSpace() { SetDisplay(display_.left(display_.size() - 1)); }
    Q_INVOKABLE void OnClickCancel() { SetDisplay({}); }
    Q_INVOKABLE void OnClickConferma();

private:
    void SetDisplay(const QString& text);

    Action onConferma_;
    int numero1_;
    int numero2_;
    QString display_;
};

} // namespace zarn
