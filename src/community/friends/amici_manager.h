#pragma once

#include "core/core.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The friends screen. Its rows start from the list as it was last loaded; a removal or a single switch changes the
/// rows and the server, and reaches that list only at its next load.
class AmiciManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* listaAmici READ ListaAmici CONSTANT)
    Q_PROPERTY(bool mayInvite READ MayInvite NOTIFY changed)

public:
    explicit AmiciManager(Core& core) : Screen(core.navigator), core_(core) {}

    RowModel* ListaAmici() { return &listaAmici_; }
    bool MayInvite() const;

    Q_INVOKABLE void OnClickNascondiTutti() { SetVisibileAll(false); }
    Q_INVOKABLE void VisibileTutti() { SetVisibileAll(true); }
    /// Friends are found by their nickname, and asked from their card.
    Q_INVOKABLE void OnClickCercaUtente() { navigator.LoadScene("CercaUtente"); }
    void Back() override;

    // The controls of one friend's row.
    Q_INVOKABLE void OnchangeVisibile(const QString& playFabId, bool visibile);
    /// Removes the friend after a confirmation.
    Q_INVOKABLE void OnClick(const QString& playFabId);
    /// Removes him at once.
    Q_INVOKABLE void OnDelete(const QString& playFabId);
    Q_INVOKABLE void OnClickRichiesta(const QString& playFabId);

protected:
    void Start() override;

private:
    void Reload();
    void SetVisibileAll(bool visibile);
    void RemoveRowAfter(const Future<bool>& removal, const QString& playFabId);
    AmicoDataModel* Find(const QString& playFabId);

    Core& core_;
    std::vector<AmicoDataModel> rows_;
    RowModel listaAmici_{this, "PlayFabId"};
};

} // namespace zarn
