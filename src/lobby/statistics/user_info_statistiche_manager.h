#pragma once

#include "core/core.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The player's own games and wins in one variant, mode by mode.
class UserInfoStatisticheManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int variante READ Variante NOTIFY changed)
    /// The totals are the row whose mode is Null.
    Q_PROPERTY(zarn::RowModel* lines READ Lines CONSTANT)

public:
    static constexpr char Path[] = "UserStatistics/StatisticheUtente";

    explicit UserInfoStatisticheManager(Core& core) : Screen(core.navigator), core_(core) {}

    int Variante() const { return int(variante_); }
    RowModel* Lines() { return &lines_; }

    Q_INVOKABLE void OnClickVariante(int variante);

protected:
    void Start() override { OnClickVariante(Variante()); }

private:
    Core& core_;
    VarianteGioco variante_ = VarianteGioco::GiroMorto;
    RowModel lines_{this};
};

} // namespace zarn
