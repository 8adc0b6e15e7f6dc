#include "core/core.h"

namespace zarn {

Core::Core(Platform& platform)
    : platform(platform), preferences(platform.files), navigator(platform.scheduler), gallery(nullptr),
      backend(platform.scheduler, platform.http, QUrl(platform.deployment.Server)), player(preferences),
      dialogs(navigator), sounds(platform.audio, player.Preferenze), serverTime(backend),
      currencies(backend, sounds, dialogs), web(*this), cloud(*this), dictionary(web, platform.files), images(web),
      session(*this)
{
    // Signed in elsewhere with a new password, or away too long: every request would fail from now on.
    backend.OnTicketRefused([this] {
        navigator.LoadScene("Loading");
        dialogs.Error("SESSIONE SCADUTA", "La sessione è terminata. Accedi di nuovo.");
    });
}

void Core::ExposeTo(QQmlEngine& engine)
{
    Expose(engine, navigator);
    Expose(engine, gallery);
    Expose(engine, session);
}

QString Core::GetUUID()
{
    // In a file of its own: deleting the preferences does not make this another device.
    const QString fileName = "device-id";
    constexpr qsizetype idBytes = 16;
    QByteArray id = platform.files.Read(fileName).value_or(QByteArray()).trimmed();
    if (id.size() != 2 * idBytes || QByteArray::fromHex(id).toHex() != id) {
        id = platform.secureRandom.Bytes(idBytes).toHex();
        if (!platform.files.Write(fileName, id))
            qWarning("The device id could not be saved");
    }
    return QString::fromLatin1(id);
}

void Core::OpenUrl(const QString& address)
{
    // Some addresses come from the server; none of them may start a local program or open a local file.
    const QUrl url = platform.deployment.Resolve(QUrl(address));
    if (address.isEmpty() || !QStringList{"http", "https", "sms", "market"}.contains(url.scheme()))
        return;
    // A computer with no browser would otherwise answer the tap with nothing at all.
    if (!platform.device.OpenUrl(url))
        dialogs.Toast("Impossibile aprire " + url.toDisplayString(), 5);
}

} // namespace zarn
