#pragma once

#include "core/core.h"

namespace zarn {

/// Asks the operators for a lost account, by its id and its nickname.
class RecuperaAccountManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER

public:
    static constexpr char Path[] = "RecuperaAccount/prefabRecuperaAccount";

    explicit RecuperaAccountManager(Core& core) : Screen(core.navigator), core_(core) {}

    Q_INVOKABLE void OnClickRecupera(const QString& nickname, const QString& zarnId);

private:
    void SendRequest(const QString& nickname, const QString& oldId);

    Core& core_;
};

} // namespace zarn
