/*
 * Loads a map of strings from one JSON file at construction, answers reads from memory, and
 * rewrites the whole file on each change of a value.
 */
#include "platform/storage/preferences.h"

#include "platform/base/numbers.h"

#include <QDebug>

namespace zarn {
namespace {

constexpr char FileName[] = "preferences.json";

} // namespace

Preferences::Preferences(Files& files) : files_(files)
{
    if (auto stored = FromJson<decltype(values_)>(files_.Read(FileName).value_or(QByteArray())))
        values_ = std::move(*stored);
}

QString Preferences::Text(const QString& key, const QString& fallback) const
{
    const auto value = values_.find(key);
    return value == values_.end() ? fallback : value->second;
}

int Preferences::Int(const QString& key, int fallback) const
{
    return ParseInt(Text(key)).value_or(fallback);
}

void Preferences::Set(const QString& key, const QString& value)
{
    // Has is asked too, because Text gives an empty string for an absent key: storing "" under a
    // new key would otherwise be skipped.
    if (Has(key) && Text(key) == value)
        return;
    values_[key] = value;
    Save();
}

void Preferences::DeleteAll()
{
    values_.clear();
    Save();
}

void Preferences::Save()
{
    if (!files_.Write(FileName, ToJson(values_).toUtf8()))
        qWarning("The preferences could not be saved");
}

} // namespace zarn
