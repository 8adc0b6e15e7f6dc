/*
 * Pins down the basic helpers that the rest of the program builds on: JSON records, number and
 * price texts, dates and files on disk. Each test feeds literal values in and compares the exact
 * result, and refused input shows as an empty result or false. The tests share no state and can
 * run in any order.
 */
#include "core/records/app_title.h"
#include "core/records/dates.h"
#include "core/records/player_records.h"
#include "platform/base/files.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace zarn {
namespace {

TEST(Records, KeepDeclarationOrderAndDefaults)
{
    // The unknown key is skipped, the null leaves Player at its default, and the missing Custom
    // comes out as false. The output follows the record's order, not that of the input.
    const auto avatar = FromJson<AvatarImageUrl>(QByteArray(R"({"Team":"TEAM_\"1","Unknown":[1],"Player":null})"));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(ToJson(*avatar), R"({"Custom":false,"Player":"","Team":"TEAM_\"1"})");

    const auto mode = FromJson<ModalitaModel>(QByteArray(R"({"Posta":{"PostaChips":7}})"));
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->Posta.PostaChips, 7);
    // A nested object that is only partly given keeps the defaults of its other fields.
    EXPECT_EQ(mode->Posta.CauzioneGemme, 1000);
}

TEST(Records, RefuseWhatDoesNotFit)
{
    // No value is converted to fit: text is not taken for a number, 1.5 is not rounded, and
    // 2147483648 is one more than a 32-bit int holds.
    for (const char* text : {"", "[]", "null", "{", R"({"Quantita":"1"})", R"({"Quantita":1.5})",
                             R"({"Quantita":2147483648})", R"({"TipoPremio":3})", R"({"NomeGiorno":1})"})
        EXPECT_FALSE(FromJson<RicompesaModel>(QByteArray(text))) << text;

    EXPECT_TRUE(DecodeWhole<Medaglie>(json::object{{"Ori", 1}, {"Argenti", 0}, {"Bronzi", 0}}));
    // DecodeWhole insists on every field, where FromJson would fill in the missing Bronzi.
    EXPECT_FALSE(DecodeWhole<Medaglie>(json::object{{"Ori", 1}, {"Argenti", 0}}));
}

TEST(Numbers, AreGroupedByPoints)
{
    const std::pair<qint64, const char*> cases[] = {{0, "0"},        {999, "999"},          {-999, "-999"},
                                                    {1000, "1.000"}, {-150000, "-150.000"}, {1234567, "1.234.567"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Grouped(value), text);
}

TEST(Numbers, PricesAreWrittenTheItalianWay)
{
    const std::pair<double, const char*> cases[] = {{0.99, "0,99 €"}, {5, "5,00 €"}, {1234.5, "1.234,50 €"}};
    for (const auto& [euros, text] : cases)
        EXPECT_EQ(EuroPrice(euros), QString::fromUtf8(text));
}

TEST(Dates, WeeksStartOnMonday)
{
    // 1 March 2026 is a Sunday and the 2nd a Monday, so the value steps up overnight; 7 and 8 June
    // are again a Sunday and a Monday.
    EXPECT_EQ(GetSettimanaFromDay({2026, 3, 1}), 0);
    EXPECT_EQ(GetSettimanaFromDay({2026, 3, 2}), 1);
    EXPECT_EQ(GetSettimanaFromDay({2026, 6, 7}), 0);
    EXPECT_EQ(GetSettimanaFromDay({2026, 6, 8}), 1);
    EXPECT_EQ(GetSettimana({2026, 1, 1}), 1);
    // The year begins on a Thursday, and its first days share number 1 with the full week that
    // ends on Sunday the 11th.
    EXPECT_EQ(GetSettimana({2026, 1, 11}), 1);
    EXPECT_EQ(GetSettimana({2026, 1, 12}), 2);
    EXPECT_EQ(GetStagione({2026, 3, 31}), 1);
    EXPECT_EQ(GetStagione({2026, 4, 1}), 2);
    EXPECT_EQ(GetDifference({2026, 5, 11}, {2026, 5, 10}), 0);
}

TEST(Dates, AreReadInTheUsualForms)
{
    const QDate date(2024, 3, 5);
    EXPECT_EQ(StringToDate("05-03-2024"), date);
    EXPECT_FALSE(StringToDate("2024-03-05"));
    // The day comes before the month in "5/3/2024", and a late hour such as 23:59 does not move
    // the date.
    for (const char* text : {"05-03-2024", "5/3/2024 10:00", "2024-03-05", "2024-03-05 23:59:00",
                             "2024-03-05T10:00:00Z", "Tue, 05 Mar 2024 10:00:00 +0000"})
        EXPECT_EQ(ParseAnyDate(text), date) << text;
    for (const char* text : {"", "domani", "31-02-2024"})
        EXPECT_FALSE(ParseAnyDate(text)) << text;
}

TEST(DiskFiles, StayInsideTheirFolder)
{
    const QTemporaryDir folder;
    DiskFiles files(folder.filePath("profile"));
    EXPECT_TRUE(files.Write("Dizionario/0001.txt", "CIAO"));
    EXPECT_EQ(files.Read("Dizionario/0001.txt"), "CIAO");
    for (const char* path : {"../escape", "/tmp/escape", "a/../../escape", "a\\b", ""})
        EXPECT_FALSE(files.Write(path, "x")) << path;
    // The path leads back to a file that exists inside the folder, yet it is refused for climbing
    // out.
    EXPECT_FALSE(files.Read("../profile/Dizionario/0001.txt"));
}

} // namespace
} // namespace zarn
