/*
 * Loads the JSON documents into one map and derives the title and the settings from it. Both are
 * read again whenever SetDocument changes the map. Title data that cannot be read stops the
 * constructor but not SetDocument, while unreadable settings throw in both.
 */
#include "server/common/configuration.h"

#include "platform/base/files.h"

namespace zarn::server {
namespace {

constexpr char SettingsDocument[] = "server";

} // namespace

Configuration::Configuration(const std::vector<QDir>& folders)
{
    for (const QDir& folder : folders) {
        const DiskFiles files(folder);
        for (const QString& file : folder.entryList({"*.json"}, QDir::Files)) {
            const QString name = QFileInfo(file).completeBaseName();
            // A file that cannot be read becomes empty text, which ends in the same error as
            // malformed JSON.
            const auto document = ParseJson(files.Read(file).value_or(QByteArray()));
            if (!document)
                throw std::runtime_error(folder.filePath(file).toStdString() + " is not valid JSON");
            // The whole document is replaced, not merged with its namesake from an earlier folder.
            documents_[name] = ToJson(*document);
        }
    }
    if (const auto failedKey = title_.GetTitleData(documents_))
        throw Unreadable(*failedKey);
    settings_ = Read<ServerSettings>(SettingsDocument);
}

std::map<QString, QString> Configuration::TitleData(const QUrl& address) const
{
    const QString server =
        address.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
            .toString(QUrl::FullyEncoded);
    std::map<QString, QString> titleData;
    // Each pair is copied because replace() edits the text in place, and the stored document must
    // keep its placeholder for other addresses.
    for (auto [name, text] : documents_) {
        if (name.isUpper())
            titleData.emplace(name, text.replace("{server}", server));
    }
    return titleData;
}

QString Configuration::Document(const QString& name) const
{
    const auto document = documents_.find(name);
    return document == documents_.end() ? QString() : document->second;
}

void Configuration::SetDocument(const QString& name, const std::optional<QString>& text)
{
    if (text)
        documents_[name] = *text;
    else
        documents_.erase(name);
    std::ignore = title_.GetTitleData(documents_);
    settings_ = Read<ServerSettings>(SettingsDocument);
}

std::runtime_error Configuration::Unreadable(const QString& name)
{
    return std::runtime_error("the configuration file " + name.toStdString() +
                              ".json is missing or has a value of the wrong kind");
}

} // namespace zarn::server
