#pragma once

#include "platform/base/owner.h"

#include <QSet>

#include <optional>

namespace zarn {

class BackEndManager;
class Files;
struct ImpostazioniDizionario;

/// The words that count as clean. A chat made only of them and of numbers is not worth a report.
class WordDictionary : public Owner {
public:
    WordDictionary(BackEndManager& web, Files& files);

    /// Reads the stored file, or downloads and stores it. A stored file is never fetched again: a new dictionary comes
    /// under a new name. What is read replaces the words, even when it is empty; a failed download leaves them as they
    /// are.
    void LoadDizionario(const ImpostazioniDizionario& settings);

    bool IsChatPulita(const QString& messaggio);

private:
    bool Contains(const QString& word);

    BackEndManager& web_;
    Files& files_;
    /// Most runs never report anybody, so the text is split into words only on first use.
    std::optional<QByteArray> unsplit_;
    QSet<QByteArray> words_;
};

} // namespace zarn
