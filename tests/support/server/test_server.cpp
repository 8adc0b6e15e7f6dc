/*
 * Hosts the real server's services inside the test, on the virtual scheduler, and lets tests
 * change its state without going through requests. Balances, user data, bans, accounts and teams
 * are written with the server's own functions or straight into its database. Start builds the
 * services and Restart replaces them, so nothing should hold a reference into them across a
 * restart.
 */
#include "support/server/test_server.h"

#include "server/backend/accounts.h"
#include "server/backend/player_data.h"
#include "server/backend/wallet.h"
#include "server/webapi/site_files.h"

#include <QBuffer>
#include <QPainter>

namespace zarn::test {
namespace {

/// A crest in the team's own colour, as an approved team has shown its logo.
QByteArray Crest(const QString& name)
{
    QImage crest(128, 128, QImage::Format_ARGB32);
    crest.fill(Qt::transparent);
    QPainter painter(&crest);
    painter.setRenderHint(QPainter::Antialiasing);
    // Derives the hue from the name, so the same team gets the same colour in every run. For "AB"
    // it goes from 65 to (65 * 31 + 66) % 360 = 281. The remainder is taken at each letter, which
    // keeps long names from overflowing.
    int hue = 0;
    for (const QChar letter : name)
        hue = (hue * 31 + letter.unicode()) % 360;
    const QColor colour = QColor::fromHsv(hue, 170, 190);
    painter.setBrush(colour);
    painter.setPen(QPen(QColor(231, 196, 106), 8));
    painter.drawEllipse(crest.rect().adjusted(6, 6, -6, -6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QPolygonF shield{{40, 34}, {88, 34}, {88, 66}, {64, 98}, {40, 66}};
    painter.drawPolygon(shield);
    painter.setBrush(colour.darker(140));
    painter.drawRect(QRectF(58, 34, 12, 50));
    // The painter must be finished before the image is saved, and it must not outlive its use of
    // the image.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    crest.save(&buffer, "PNG");
    return png;
}

/// About what a real hash takes, so that other requests get in between as they would.
constexpr double HashSeconds = 0.1;

} // namespace

TestServer::TestServer(VirtualScheduler& scheduler, std::uint64_t seed, std::optional<QDir> dataFolder)
    : scheduler_(scheduler), random_(seed), dataFolder_(std::move(dataFolder))
{
    Start();
}

void TestServer::Start()
{
    services_.emplace(scheduler_, random_,
                      server::Options{.dataFolder = dataFolder_,
                                      .outbox = *this,
                                      .executor =
                                          [this](const std::function<void()>& work, std::function<void()> done) {
                                              // The work runs at once on the calling thread, and
                                              // only its completion is delayed on the virtual
                                              // clock. Runs stay repeatable, yet the caller still
                                              // has to cope with an answer that comes later.
                                              work();
                                              services_->After(HashSeconds, std::move(done));
                                          },
                                      .passwordCost = server::PasswordCost::Token});
}

void TestServer::Restart()
{
    // Without a folder the accounts and games would vanish with the services, so this is refused
    // before anything is destroyed.
    if (!dataFolder_)
        throw std::logic_error("a server in memory cannot restart");
    // The old services let go of the data folder before new ones open it.
    services_.reset();
    Start();
}

int TestServer::Balance(const QString& playerId, const QString& code)
{
    return server::BalanceOf(services_->db, playerId, code);
}

void TestServer::SetBalance(const QString& playerId, const QString& code, int amount)
{
    // MoveBalance takes a change, not a total: going from 100 to 30 moves -70. The subtraction is
    // done in 64 bits, because the difference of two ints may not fit in an int.
    server::MoveBalance(services_->db, playerId, code, qint64(amount) - Balance(playerId, code));
}

void TestServer::SetUserData(const QString& playerId, const QString& key, const QString& value)
{
    server::WriteUserData(services_->db, playerId, key, value);
}

void TestServer::EditTitleData(const QString& key, const std::function<void(json::value&)>& edit)
{
    // The document must already exist and parse. The edit works on a copy of the whole, which is
    // then written back in one go.
    json::value document = ParseJson(services_->config.Document(key).toUtf8()).value();
    edit(document);
    services_->config.SetDocument(key, ToJson(document));
}

void TestServer::RemoveTitleData(const QString& key)
{
    services_->config.SetDocument(key, std::nullopt);
}

QString TestServer::AddPasswordAccount(const QString& username, const QString& password, const QString& displayName,
                                       const QString& email)
{
    QString player;
    // Player, credentials and name belong to one transaction, so a failure that throws does not
    // leave a half-made account. An empty display name leaves the player without one.
    services_->Transact([&](server::Call& call) {
        player = server::CreatePlayer(call);
        server::SetCredentials(call.db, player, username, services_->passwords.HashNow(password), email);
        if (!displayName.isEmpty())
            server::Rename(call, player, displayName);
    });
    return player;
}

void TestServer::Ban(const QString& playerId, const QString& reason, const std::optional<QDateTime>& until)
{
    server::Ban(services_->db, playerId, reason, until);
}

// The first member becomes the founder, whose id identifies the team in both tables and in the
// name of its logo file. The list must therefore not be empty. The founder gets a row in
// team_members like the others.
void TestServer::AddTeam(const QString& name, const QString& motto, const QStringList& members)
{
    services_->Transact([&](server::Call& call) {
        // The team is inserted as already approved, so it goes through no request or approval
        // step.
        call.db.Run("INSERT INTO teams (founder, name, motto, state) VALUES (?, ?, ?, 'approved')", members.front(),
                    name, motto);
        for (const QString& member : members)
            call.db.Run("INSERT INTO team_members (player, founder, joined) VALUES (?, ?, ?)", member, members.front(),
                        call.now);
        // Published in the same transaction, so the team does not appear without its logo.
        server::PublishFile(call.db, members.front(), "/ZARN/Avatar/Team/TEAM_" + members.front() + ".png",
                            Crest(name));
    });
}

} // namespace zarn::test
