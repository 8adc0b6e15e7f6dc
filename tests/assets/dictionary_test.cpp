/*
 * Checks the word list's format and size, then samples words that must and must not be in it.
 */
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(Dictionary, HoldsPoliteItalianInTheFormThatTheChatFilterReads)
{
    QFile file(ZARN_SHARE_DIR "/www/ZARN/Dizionario/0001.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Empty parts are kept, so a double space or a space at the end fails the pattern below.
    const QStringList words = QString::fromUtf8(file.readAll()).split(' ');

    EXPECT_GT(words.size(), 100'000);
    // \p{Lu} takes accented capitals such as "É", which A-Z would refuse.
    const QRegularExpression capitalsOnly(QRegularExpression::anchoredPattern("\\p{Lu}+"));
    // ASSERT stops at the first bad word, where EXPECT could print a hundred thousand failures.
    for (const QString& word : words)
        ASSERT_TRUE(capitalsOnly.match(word).hasMatch()) << word.toStdString();

    for (const char* accepted : {"CIAO", "BRISCOLA", "PERCHÉ", "PERCHE", "È", "L", "DELL", "CULTURA"})
        EXPECT_TRUE(words.contains(QString(accepted))) << accepted;
    for (const char* refused : {"IDIOTA", "CRETINO", "STUPIDO", "MERDA"})
        EXPECT_FALSE(words.contains(QString(refused))) << refused;
}

} // namespace
