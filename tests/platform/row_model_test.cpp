/*
 * Assigns 200 random lists to one RowModel and checks after each that the model equals the list
 * and that persistent indexes followed their rows.
 */
#include "platform/base/random.h"
#include "platform/ui/row_model.h"
#include "support/printers.h"

namespace zarn::test {
namespace {

struct Row {
    int Id = 0;
    int Value = 0;
};
BOOST_DESCRIBE_STRUCT(Row, (), (Id, Value))

TEST(RowModel, FollowsAnyChangeAndKeepsTheRowsThatStay)
{
    RowModel model(nullptr, "Id");
    SeededRandom random(7);
    for (int round = 0; round < 200; ++round) {
        // The model has to move these indexes itself. Resetting the model, or removing and
        // reinserting a row that stays, would invalidate its index and make row() return -1.
        std::map<int, QPersistentModelIndex> before;
        for (int place = 0; place < model.rowCount(); ++place)
            before[model.At(place)["Id"].toInt()] = model.index(place);

        std::vector<Row> rows;
        // An id is inserted at most once, so ids stay unique while presence, place and Value vary.
        for (int id = 0; id < 8; ++id) {
            if (random.Between(0, 2) > 0)
                rows.insert(rows.begin() + random.Between(0, int(rows.size())), {id, random.Between(0, 1)});
        }
        model.Assign(rows);

        ASSERT_EQ(model.rowCount(), rows.size());
        for (int place = 0; place < model.rowCount(); ++place) {
            ASSERT_EQ(model.At(place), ToVariant(rows[place]).toMap()) << "round " << round;
            if (before.contains(rows[place].Id)) {
                ASSERT_EQ(before[rows[place].Id].row(), place) << "round " << round;
            }
        }
    }
}

} // namespace
} // namespace zarn::test
