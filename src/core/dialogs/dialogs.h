#pragma once

#include "platform/base/owner.h"

#include <set>

namespace zarn {

class Navigator;

using Action = std::function<void()>;

/// The toasts and dialogs that any screen can show. They belong to the current scene: a scene change removes them
/// without running their actions. An action runs only while its `owner` lasts.
class Dialogs {
public:
    explicit Dialogs(Navigator& navigator) : navigator_(navigator) {}

    void Toast(const QString& message, double seconds);
    /// A moderator's message, with his name.
    void PrivateMessage(const QString& mittente, const QString& message, double seconds);
    void Error(const QString& title, const QString& message);
    void Message(const QString& title, const QString& body, const Owner* owner = nullptr, Action onClose = {});
    void Confirm(const QString& title, const QString& body, const Owner* owner, Action onConferma);
    /// The confirm button unlocks after `seconds`.
    void Confirm(const QString& title, const QString& body, int seconds, const Owner* owner, Action onConferma);
    /// Tells the player that he is not wanted at a table.
    void Indesiderato(const Owner* owner = nullptr, Action callback = {});
    /// Tells the player that a table could not be joined, and leads to the menu.
    void TimeOut();

    /// The rooms that the player was expelled from in this run.
    std::set<QString> TavoliIndesiderato;

private:
    Navigator& navigator_;
};

} // namespace zarn
