/*
 * Damages one file of a client's device at a time, starts a second app on the same device and
 * checks how much is lost. Each pair of file and damage gets a fresh world, so no loss carries
 * over to the next. Only the content of the damaged file may go: the guest start still has to
 * reach the menu.
 */
#include "shell/startup/gdpr_manager.h"
#include "shell/startup/load_manager.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

using Damage = QByteArray (*)(QByteArray);

// Each function gets the whole content and returns what replaces it; only the cut and the zeroed
// middle depend on what was there.
const std::pair<const char*, Damage> Damages[] = {
    {"emptied", [](QByteArray) { return QByteArray(); }},
    {"cut short", [](QByteArray content) { return content.first(content.size() / 2); }},
    {"overwritten", [](QByteArray) { return SeededRandom(1).Bytes(4096); }},
    {"of another shape", [](QByteArray) { return QByteArray("[1,2]"); }},
    {"with unreadable values", [](QByteArray) { return QByteArray(R"({"Preferenze":"{{","User_Login":"7"})"); }},
    {"zeroed in the middle",
     [](QByteArray content) {
         // Integer division: 100 bytes give a third of 33, so bytes 33 to 65 become zero and the
         // length stays 100.
         const qsizetype third = content.size() / 3;
         return content.replace(third, third, QByteArray(third, '\0'));
     }},
};

bool EntersAsGuest(World& world, App& app)
{
    const Navigator& navigator = app.core.navigator;
    app.Start();
    // A scene that does not appear is skipped without a failure here; the scene name at the end
    // decides.
    if (auto* consent = navigator.Scene<GdprManager>())
        consent->OnClickDoIlConsenso();
    if (world.RunUntil([&] { return navigator.Scene<LoadManager>(); }))
        navigator.Scene<LoadManager>()->OnClickLoginAnonimo();
    world.Run(2);
    return navigator.SceneName() == u"Menu";
}

TEST(DamagedFiles, CostThatFileAndNeverTheStart)
{
    for (const QString file : {"preferences.json", "Siciliane.png", "device-id"}) {
        for (const auto& [name, damage] : Damages) {
            SCOPED_TRACE(file.toStdString() + ' ' + name);
            World world;
            Client& client = world.AddPlayer("Anna");
            const QString id = client.Id();
            const QVariantList cards = client.GetApp().cards.mazzo.Pictures();
            // This mark lives in the preferences alone, so its absence later shows that they were
            // lost.
            client->preferences.Set("Kept", 1);

            ASSERT_TRUE(client.files.Read(file));
            client.files.contents[file] = damage(*client.files.Read(file));
            // Not a restart: the app that ends would write its preferences over the damage.
            App app(client.platform);
            ASSERT_TRUE(EntersAsGuest(world, app));

            // A new id is accepted only when device-id was damaged, while the pictures must be
            // equal even after damage to Siciliane.png.
            EXPECT_EQ(app.core.player.Id() == id, file != u"device-id");
            EXPECT_EQ(app.core.preferences.Has("Kept"), file != u"preferences.json");
            EXPECT_TRUE(app.cards.mazzo.Pictures() == cards);
        }
    }
}

} // namespace
} // namespace zarn::test
