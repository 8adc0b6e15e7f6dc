/*
 * Decides whether a chat message is made only of known words. LoadDizionario puts the raw text
 * into unsplit_, from storage or the network, and the first lookup turns it into the set that
 * later lookups use. Until a text has arrived, the set is empty and only numbers pass.
 */
#include "core/web/word_dictionary.h"

#include "core/records/texts.h"
#include "core/web/back_end_manager.h"
#include "platform/base/files.h"

namespace zarn {

WordDictionary::WordDictionary(BackEndManager& web, Files& files) : Owner(web.Clock()), web_(web), files_(files) {}

void WordDictionary::LoadDizionario(const ImpostazioniDizionario& settings)
{
    if (!IsPlainFileName(settings.FileName))
        return;
    const QString path = "Dizionario/" + settings.FileName;
    if (const auto stored = files_.Read(path)) {
        unsplit_ = *stored;
        return;
    }
    web_.Get(settings.ServerUrl + settings.FileName).Then(this, [this, path](const HttpResponse& response) {
        if (!response.Ok()) {
            qWarning().noquote() << "The dictionary" << path << "could not be downloaded:" << response.Reason();
            return;
        }
        files_.Write(path, response.body);
        unsplit_ = response.body;
    });
}

bool WordDictionary::IsChatPulita(const QString& messaggio)
{
    // The added space parts an elided article from its noun: "l'asso" becomes "l'" and "asso",
    // which are looked up as L and ASSO.
    const QStringList pieces = QString(messaggio).replace("'", "' ").split(u' ');
    return std::ranges::all_of(pieces, [this](QString piece) {
        const auto isPunctuation = [](QChar c) { return QStringView(u".,;?!'").contains(c); };
        // The piece is a copy, so punctuation can be stripped in place: "ciao!" is looked up as
        // CIAO. The dictionary therefore has to hold its words in upper case.
        return ParseInt(piece) || Contains(piece.removeIf(isPunctuation).toUpper());
    });
}

bool WordDictionary::Contains(const QString& word)
{
    if (unsplit_) {
        // The exchange empties unsplit_, so each loaded text is split once. The new set replaces
        // the old one whole, and words of an earlier dictionary do not linger.
        const QByteArrayList words = std::exchange(unsplit_, std::nullopt)->replace('\r', "").split(' ');
        words_ = QSet<QByteArray>(words.begin(), words.end());
    }
    return words_.contains(word.toUtf8());
}

} // namespace zarn
