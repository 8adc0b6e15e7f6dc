#pragma once

#include "core/records/app_title.h"

#include <QDir>

namespace zarn::server {

/// The document "server".
struct ServerSettings {
    QString TitleId = "ZARN";
    int TicketDays = 30;
    /// By currency code.
    std::map<QString, int> StartingBalances;
    /// The most that one item of the rewards box may credit.
    int MaxRewardGems = 0;
    int MaxRewardChips = 0;
    /// The most that one spin of the fortune wheel may pay.
    int MaxWheelWin = 0;
    /// The connections that one peer address may hold open at once: a household behind one address needs a few for
    /// each device. 0 for no limit, as behind a proxy through which everybody comes from one address.
    int MaxConnectionsPerAddress = 128;
    /// The device accounts that one peer address may make in a server day, far more than a household's devices and
    /// their reinstalls. 0 for no limit, as for `MaxConnectionsPerAddress`.
    int MaxNewAccountsPerAddress = 100;
};
BOOST_DESCRIBE_STRUCT(ServerSettings, (),
                      (TitleId, TicketDays, StartingBalances, MaxRewardGems, MaxRewardChips, MaxWheelWin,
                       MaxConnectionsPerAddress, MaxNewAccountsPerAddress))

/// The operator's JSON documents, each named after its file. Those with upper-case names are the title data, which
/// clients receive; the others stay on the server.
class Configuration {
public:
    /// A file of a later folder replaces its namesake. Throws, naming the file, when one is missing or unreadable.
    explicit Configuration(const std::vector<QDir>& folders);

    const AppTitle& Title() const { return title_; }
    const ServerSettings& Settings() const { return settings_; }

    /// The title data with "{server}" replaced by the scheme, host and port of `address`.
    std::map<QString, QString> TitleData(const QUrl& address) const;

    /// For an area with settings of its own. Throws when the document is not a T.
    template <class T>
    T Read(const QString& name) const
    {
        auto record = FromJson<T>(Document(name));
        if (!record)
            throw Unreadable(name);
        return std::move(*record);
    }

    /// Empty when there is none.
    QString Document(const QString& name) const;
    /// Replaces a document for this run, or removes it. Title() takes in as much as stays readable.
    void SetDocument(const QString& name, const std::optional<QString>& text);

private:
    static std::runtime_error Unreadable(const QString& name);

    std::map<QString, QString> documents_;
    AppTitle title_;
    ServerSettings settings_;
};

} // namespace zarn::server
