/*
 * Checks how the database wrapper keeps work whole, using SQLite in memory. Migrations are
 * remembered by area and run just their new steps, while nested transactions can fail without
 * undoing the one around them.
 */
#include "server/common/database.h"
#include "support/printers.h"

namespace zarn::server {
namespace {

TEST(Database, EachAreaRunsItsOwnNewStepsOnce)
{
    Database db(Database::InMemory);
    const char* first = "CREATE TABLE a (n INTEGER); INSERT INTO a VALUES (1)";
    const char* second = "INSERT INTO a VALUES (2)";
    db.Migrate("a", {first});
    db.Migrate("b", {"INSERT INTO a VALUES (9)"});
    db.Migrate("a", {first, second});
    db.Migrate("a", {first, second});
    // The valid third step is undone together with the broken fourth, so 3 is absent below.
    EXPECT_ANY_THROW(db.Migrate("a", {first, second, "INSERT INTO a VALUES (3)", "nonsense"}));
    // A list shorter than what has already run is refused as well.
    EXPECT_ANY_THROW(db.Migrate("a", {first}));
    // In order of insertion: 2 was added once, after area b's 9.
    EXPECT_THAT(db.All<int>("SELECT n FROM a"), testing::ElementsAre(1, 9, 2));
}

TEST(Database, AFailedInnerTransactionSparesTheOuter)
{
    Database db(Database::InMemory);
    db.Run("CREATE TABLE a (n INTEGER UNIQUE)");
    db.Transaction([&] {
        db.Run("INSERT INTO a VALUES (?)", 1);
        EXPECT_ANY_THROW(db.Transaction([&] {
            db.Run("INSERT INTO a VALUES (?)", 2);
            // Breaks the unique column, which takes the 2 back as well. The outer transaction then
            // carries on and keeps 1 and 3.
            db.Run("INSERT INTO a VALUES (?)", 1);
        }));
        db.Run("INSERT INTO a VALUES (?)", 3);
    });
    EXPECT_THAT(db.All<int>("SELECT n FROM a ORDER BY n"), testing::ElementsAre(1, 3));
}

} // namespace
} // namespace zarn::server
