#pragma once

#include "platform/base/files.h"
#include "platform/base/record.h"

namespace zarn {

/// Small values kept on the device. Every change is saved at once; a damaged file counts as an empty one.
class Preferences {
public:
    explicit Preferences(Files& files);

    bool Has(const QString& key) const { return values_.contains(key); }
    QString Text(const QString& key, const QString& fallback = {}) const;
    int Int(const QString& key, int fallback = 0) const;

    /// A record stored as its JSON; a new one when the key is absent or unreadable.
    template <Record T>
    T Read(const QString& key) const
    {
        return FromJson<T>(Text(key)).value_or(T{});
    }

    void Set(const QString& key, const QString& value);
    void Set(const QString& key, int value) { Set(key, QString::number(value)); }
    void DeleteAll();

private:
    void Save();

    Files& files_;
    std::map<QString, QString> values_;
};

} // namespace zarn
