/*
 * Turns fuzz inputs into requests to a test server on a virtual clock, and requests back into
 * inputs. Run parses the layout that InputOf writes, while Complete builds a seed by sending a
 * request repeatedly with one more field or another guess. Both Run and Complete go through Send,
 * which adds the ticket that Restart obtained for the first player.
 */
#include "tools/fuzz/kit/request_target.h"

#include "server/backend/accounts.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace zarn::fuzz {
namespace {

/// Requests build on what earlier ones stored, until one of them has perhaps deleted the account.
constexpr int RequestsPerServer = 1000;

} // namespace

void RequestTarget::Run(const QByteArray& input)
{
    if (++requests_ % RequestsPerServer == 0)
        Restart();
    const auto [line, rest] = SplitFirstLine(input);
    const auto [type, body] = SplitFirstLine(rest);
    const qsizetype space = line.indexOf(' ');
    // Without a space, `space` is -1: the method is empty and the whole line is the path.
    Send({line.left(space), QUrl::fromEncoded(Address + line.mid(space + 1)), {{"content-type", type}}, body});
}

// Of the headers only the content type survives; Send puts the ticket back when the input runs.
QByteArray RequestTarget::InputOf(const HttpRequest& request)
{
    return request.method + ' ' + request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + '\n' +
           server::HeaderOf(request, "content-type") + '\n' + request.body;
}

QStringList RequestTarget::FindInSources(const QString& pattern, const QString& folder)
{
    const QRegularExpression expression(pattern);
    QStringList found;
    for (QDirIterator files(QDir(ZARN_SOURCES).filePath(folder), {"*.cpp", "*.h"}, QDir::Files,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        const QString text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        for (const QRegularExpressionMatch& match : expression.globalMatch(text))
            found.append(match.captured(1));
    }
    // Directory order is unspecified, so sorting keeps the order of the seeds the same between
    // runs.
    found.sort();
    found.removeDuplicates();
    return found;
}

HttpResponse RequestTarget::Send(HttpRequest request)
{
    request.headers[TicketHeader] = ticket_.toLatin1();
    const Future<HttpResponse> response = server_->Handle(request);
    if (!clock_.RunUntil([&] { return response.Peek() != nullptr; }, ToDuration(60)))
        qFatal("The request got no response");
    return *response.Peek();
}

// Each round adds a field, moves one on to its next guess, or returns. A field x named in a
// refusal starts as 1, becomes 0 if named again, and after the last guess the request is kept as
// it stands.
QByteArray RequestTarget::Complete(const Encoder& encode)
{
    static const QRegularExpression complaint(R"((\w+) (is|must|names) )");
    // These must all differ, since the next guess is looked up by value: a repeated one would send
    // the search round for ever.
    const QStringList guesses = QStringList{"1", "0", "2026", "1000", "Classica", "Starter", "10-06-2026"} + players_;
    Restart();
    Form form;
    for (;;) {
        const HttpRequest request = encode(form);
        const HttpResponse response = Send(request);
        const QRegularExpressionMatch match = complaint.match(response.Text());
        if (response.Ok() || !match.hasMatch())
            return InputOf(request);

        const auto field = std::ranges::find(form, match.captured(1), &FormField::name);
        if (field == form.end())
            form.emplace_back(match.captured(1), guesses.first());
        else if (field->value != guesses.last())
            field->value = guesses[guesses.indexOf(field->value) + 1];
        else
            return InputOf(request);
    }
}

void RequestTarget::Restart()
{
    server_.emplace(clock_, 1);
    players_ = {server_->AddPasswordAccount("39333", "segreto", "Anna"),
                server_->AddPasswordAccount("39334", "segreto", "Bruno")};
    server_->Get().Transact([this](server::Call& call) { ticket_ = server::IssueTicket(call, players_.first()); });
}

} // namespace zarn::fuzz
