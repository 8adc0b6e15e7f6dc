#pragma once

#include "core/core.h"

namespace zarn {

/// The frequently asked questions of the remote configuration, one section at a time.
class FaqManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariantList sessioni MEMBER sessioni_ CONSTANT)
    Q_PROPERTY(int selected MEMBER selected_ NOTIFY changed)
    Q_PROPERTY(QVariantList domande READ Domande NOTIFY changed)

public:
    explicit FaqManager(Core& core) : Screen(core.navigator), sessioni_(ToVariant(core.title.Faq.Sessioni).toList()) {}

    QVariantList Domande() const { return sessioni_.value(selected_).toMap().value("faq").toList(); }

    void Back() override { navigator.LoadScene("Menu"); }

private:
    QVariantList sessioni_;
    int selected_ = 0;
};

} // namespace zarn
