#pragma once

#include "core/core.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The frequently asked questions of the remote configuration, one section at a time.
class FaqManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* sessioni READ Sessioni CONSTANT)
    Q_PROPERTY(int selected READ Selected WRITE Select NOTIFY changed)
    /// The questions of the selected section.
    Q_PROPERTY(zarn::RowModel* domande READ Domande CONSTANT)

public:
    explicit FaqManager(Core& core);

    RowModel* Sessioni() { return &sessioniModel_; }
    int Selected() const { return selected_; }
    RowModel* Domande() { return &domande_; }
    void Select(int index);

    void Back() override { navigator.LoadScene("Menu"); }

private:
    std::vector<FAQSession> sessioni_;
    RowModel sessioniModel_{this};
    // A question keeps its delegate, and whether its answer is open, only while it is shown.
    RowModel domande_{this, "Domanda"};
    int selected_ = 0;
};

} // namespace zarn
