#pragma once

#include "platform/ui/navigator.h"

namespace zarn {

/// A scene that has only its name and the way back to the menu.
class TitledScene : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)

public:
    explicit TitledScene(Navigator& navigator) : Screen(navigator), title_(navigator.SceneName()) {}

    void Back() override { navigator.LoadScene("Menu"); }

private:
    QString title_;
};

} // namespace zarn
