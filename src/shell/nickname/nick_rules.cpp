/*
 * Accepts or refuses a nickname by its length, its characters and a search for forbidden words,
 * all of which the power NickSempreValido skips.
 */
#include "shell/nickname/nick_rules.h"

namespace zarn {
namespace {

constexpr qsizetype LongestNick = 15;

} // namespace

bool NickIsValid(const QString& nick, const BadNickListClass& forbidden, const PoteriPlayer& poteri)
{
    // isLetterOrNumber() alone would also let accented letters such as "è" through, hence the
    // ASCII bound.
    const auto allowed = [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); };
    const auto occurs = [&](const QString& word) {
        // Every string contains the empty word, so without this test one blank entry would refuse
        // every nick.
        return !word.isEmpty() && nick.contains(word, Qt::CaseInsensitive);
    };
    return poteri.NickSempreValido ||
           (!nick.isEmpty() && nick.size() <= LongestNick && std::ranges::all_of(nick, allowed) &&
            std::ranges::none_of(forbidden.Items, occurs));
}

} // namespace zarn
