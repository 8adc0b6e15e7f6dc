#pragma once

#include "core/core.h"

namespace zarn {

/// The controller of a menu button that only leads somewhere.
class SceneButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER

public:
    explicit SceneButton(Core& core) : Screen(core.navigator), core_(core) {}

    Q_INVOKABLE void Enter(const QString& scene)
    {
        core_.sounds.PlayIn();
        navigator.LoadScene(scene);
    }

private:
    Core& core_;
};

} // namespace zarn
