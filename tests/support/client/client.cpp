/*
 * Builds a Platform from the client's own parts and runs an App on it. Restart replaces only the
 * App, so files, credentials and the lists of toasts and dialogs carry over.
 */
#include "support/client/client.h"

#include "core/dialogs/dialog_screens.h"

namespace zarn::test {

// The inverted seed gives the second generator a different sequence that is just as repeatable.
Client::Client(Scheduler& scheduler, HttpLink::Server server, std::unique_ptr<RoomConnector> connector,
               const QUrl& address, std::uint64_t seed)
    : http(scheduler, std::move(server)), roomConnector(std::move(connector)), random(seed),
      secureRandom(~seed), platform{scheduler, random, secureRandom, files,          credentials,
                                    audio,     device, http,         *roomConnector, {.Server = address.toString()}}
{
    Restart();
}

void Client::Restart()
{
    // The old app goes first, so that two never share the platform.
    app_.reset();
    app_ = std::make_unique<App>(platform);
    // Connected before Start, so that the first screens are recorded too.
    QObject::connect(&app_->core.navigator, &Navigator::opened, [this](Screen* screen) {
        if (const auto* toast = qobject_cast<BriscolaMessage*>(screen))
            toasts.append(toast->Message());
        else if (const auto* dialog = qobject_cast<MessageDialog*>(screen))
            dialogs.append(dialog->Title() + ": " + dialog->Body());
    });
    app_->Start();
}

} // namespace zarn::test
