/*
 * Records for the game's configurable texts: word lists, quick-chat words, player menu buttons and
 * the questions and answers of the help pages. Each list is a struct around a vector, so it can be
 * read and written as a record like its entries.
 */
#pragma once

#include "platform/base/record.h"

namespace zarn {

struct ImpostazioniDizionario {
    QString ServerUrl = "/ZARN/Dizionario/";
    QString FileName = "0001.txt";
};
BOOST_DESCRIBE_STRUCT(ImpostazioniDizionario, (), (ServerUrl, FileName))

struct WordList {
    // The two aliases below name this same type, so the compiler won't notice if one list is
    // passed for the other, and overloads can't tell them apart.
    std::vector<QString> Items;
};
BOOST_DESCRIBE_STRUCT(WordList, (), (Items))

using BadWordList = WordList;
using BadNickListClass = WordList;

/// A quick-chat word.
struct ChatButtonJson {
    QString Word;
    int Count = 1;
    bool Limitata = false;
};
BOOST_DESCRIBE_STRUCT(ChatButtonJson, (), (Word, Count, Limitata))

struct ChatList {
    std::vector<ChatButtonJson> Items;
};
BOOST_DESCRIBE_STRUCT(ChatList, (), (Items))

/// A button of the player menu at a table.
struct JsonButtonPlayer {
    QString Label;
    QString IconName;
    QString VirtualCurrency;
    int Quantita = 0;
};
BOOST_DESCRIBE_STRUCT(JsonButtonPlayer, (), (Label, IconName, VirtualCurrency, Quantita))

struct JsonListButtonPlayer {
    std::vector<JsonButtonPlayer> Items;
};
BOOST_DESCRIBE_STRUCT(JsonListButtonPlayer, (), (Items))

struct FAQ {
    QString Domanda;
    QString Risposta;
};
BOOST_DESCRIBE_STRUCT(FAQ, (), (Domanda, Risposta))

struct FAQSession {
    QString Sessione;
    // Questions are grouped by section; an empty vector is a section without entries.
    std::vector<FAQ> faq;
};
BOOST_DESCRIBE_STRUCT(FAQSession, (), (Sessione, faq))

struct FAQSessionList {
    std::vector<FAQSession> Sessioni;
};
BOOST_DESCRIBE_STRUCT(FAQSessionList, (), (Sessioni))

} // namespace zarn
