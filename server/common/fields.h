#pragma once

#include "platform/wire/http_message.h"
#include "server/common/refusal.h"

#include <limits>

namespace zarn::server {

inline constexpr int MinInt = std::numeric_limits<int>::min();
inline constexpr int MaxInt = std::numeric_limits<int>::max();

/// The named values of a request: a script's query string and form, a function's argument, an admin command's words.
/// Every getter refuses the request, naming the field, when the value is missing or is not what was asked for.
class Fields {
public:
    /// Reads the query string and a URL-encoded or multipart body.
    static Fields Of(const HttpRequest& request);
    /// A member that is not a text is kept as its JSON.
    static Fields Of(const json::object& object);

    void Add(const QString& name, const QByteArray& value);
    bool Has(const QString& name) const { return values_.contains(name); }
    /// What all the values take, in bytes.
    qsizetype Size() const;

    /// The content of an uploaded file.
    QByteArray Bytes(const QString& name, qsizetype maxSize) const;
    /// May be empty.
    QString Text(const QString& name, qsizetype maxLength = 200) const;
    int Int(const QString& name, qint64 lowest = MinInt, qint64 highest = MaxInt) const;
    qint64 Int64(const QString& name) const;
    /// 0 or 1.
    bool Flag(const QString& name) const { return Int(name, 0, 1) == 1; }
    /// "dd-MM-yyyy"
    QDate Date(const QString& name) const;
    /// Has the form of a player id; see also Call::OwnId and Call::KnownPlayer.
    QString PlayerId(const QString& name) const;

    /// The name of a member other than Null.
    template <DescribedEnum T>
    T Enum(const QString& name) const
    {
        const QString text = Text(name);
        const auto member = EnumNamed<T>(text);
        Require(member && text != u"Null", "CAMPO " + name + " NON VALIDO");
        return *member;
    }

    template <class T>
    T Json(const QString& name, qsizetype maxLength = 16 * 1024) const
    {
        auto value = FromJson<T>(Text(name, maxLength));
        Require(value.has_value(), "CAMPO " + name + " NON È IL JSON ATTESO");
        return std::move(*value);
    }

private:
    void AddUrlEncoded(const QByteArray& form);
    void AddMultipart(const QByteArray& body, const QByteArray& boundary);

    std::map<QString, QByteArray> values_;
};

/// Empty when the request lacks the header.
QByteArray HeaderOf(const HttpRequest& request, const QByteArray& name);

} // namespace zarn::server
