/*
 * Overwrites one client's stored preferences with damaged content, signs in again after each and
 * expects the same player id and the deck name Siciliane.
 */
#include "support/window/window.h"

namespace zarn::test {
namespace {

TEST(Preferences, ADamagedFileCostsItsValuesAndNeverTheStart)
{
    World world;
    Client& client = world.AddPlayer("Anna");
    const QString id = client.Id();

    // In order: nothing, JSON that breaks off, an array instead of an object, and an object with
    // unusable values.
    for (const char* damage : {"", "{\"Accetto\":", "[1,2]", R"({"Preferenze":"{{","User_Login":"7"})"}) {
        client.files.contents["preferences.json"] = damage;
        world.SignInAgain(client);
        EXPECT_EQ(client.Id(), id);
        EXPECT_EQ(client->player.Preferenze.NomeMazzo, "Siciliane");
    }
}

} // namespace
} // namespace zarn::test
