#pragma once

#include <QDir>

#include <optional>

namespace zarn {

/// True for a name that stays inside the folder it is appended to.
bool IsPlainFileName(QStringView name);

/// The folder of fonts, pictures, sounds and default configuration that was built or installed with this program.
QDir ShareFolder();

/// The app's data folder. A path is one or more plain names joined by "/"; any other is refused.
class Files {
public:
    virtual ~Files() = default;

    virtual std::optional<QByteArray> Read(const QString& path) const = 0;
    /// Replaces the file as a whole, or leaves it as it was and answers false.
    virtual bool Write(const QString& path, const QByteArray& content) = 0;
};

class DiskFiles final : public Files {
public:
    explicit DiskFiles(const QDir& folder) : folder_(folder) {}

    std::optional<QByteArray> Read(const QString& path) const override;
    bool Write(const QString& path, const QByteArray& content) override;

private:
    QDir folder_;
};

} // namespace zarn
