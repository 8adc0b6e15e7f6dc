#include "dictionary/dictionary.h"

#include "renderer/job.h"

#include <QRegularExpression>

#include <set>

namespace zarn::assets {
namespace {

/// The filter cuts a message at apostrophes, so the lists are cut there too: "dell'anno" gives DELL and ANNO.
QStringList Words(const QString& text)
{
    return text.toUpper().split(QRegularExpression("[\\s']+"), Qt::SkipEmptyParts);
}

/// People on a phone type "perche" or "perche'" for "perché".
QString WithoutAccents(const QString& word)
{
    return word.normalized(QString::NormalizationForm_D).removeIf([](QChar letter) { return letter.isMark(); });
}

} // namespace

void RenderDictionary(const Job& job)
{
    const QRegularExpression offensive(
        QRegularExpression::anchoredPattern(job.Read("offensive.txt").toUpper().simplified().replace(' ', '|')));
    std::set<QString> accepted;
    for (const QString& word : Words(job.Read("/usr/share/dict/italian") + ' ' + job.Read("table_talk.txt"))) {
        const QString plain = WithoutAccents(word);
        if (!offensive.match(plain).hasMatch())
            accepted.insert({word, plain});
    }
    job.Write("www/ZARN/Dizionario/0001.txt", QStringList(accepted.begin(), accepted.end()).join(' ').toUtf8());
}

} // namespace zarn::assets
