/*
 * Issues codes, stores their hashes and checks what players type. SendCode counts the sending,
 * hashes a new code and only then stores it and hands the message to the outbox. CheckCode asks
 * AwaitsCode first, spends a try, and deletes the row when the code matches. Hashing and verifying
 * finish later, so the state may have changed by the time their continuations run.
 */
#include "server/webapi/codes.h"

#include "core/records/account_records.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr int MostTries = 5;
// Counted for each player over all channels together.
constexpr int MostCodesInAnHour = 5;

constexpr char Tables[] = R"(
    CREATE TABLE codes (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        channel INTEGER NOT NULL,
        recipient TEXT NOT NULL,
        hash TEXT NOT NULL,
        expires TEXT NOT NULL,
        tries INTEGER NOT NULL,
        PRIMARY KEY (player, channel));
    CREATE TABLE codes_sent (player TEXT NOT NULL REFERENCES players ON DELETE CASCADE, time TEXT NOT NULL))";

void CountSending(Call& call)
{
    // Clears the old rows of every player, so the count below covers just the last hour. After
    // five codes from 10:00 to 10:20, a sixth at 10:30 is refused, and at 11:00 the first row goes
    // and makes room.
    call.db.Run("DELETE FROM codes_sent WHERE time <= ?", call.now.addSecs(-3600));
    if (call.db.One<int>("SELECT count(*) FROM codes_sent WHERE player = ?", call.player) >= MostCodesInAnHour)
        Refuse(BackendErrorCode::TooManyRequests, "TROPPI CODICI RICHIESTI, RIPROVA PIÙ TARDI");
    call.db.Run("INSERT INTO codes_sent VALUES (?, ?)", call.player, call.now);
}

} // namespace

Future<HttpResponse> SendCode(Call& call, const Message& message, std::chrono::seconds life)
{
    CountSending(call);
    QString code;
    // No digit is zero, so a code keeps its length even where it is read as a number.
    while (code.size() < CodeLength)
        code += QString::number(call.services.random.Between(1, 9));

    Message filled = message;
    filled.text = message.text.arg(code);
    // The message is captured by value, since the caller's may be gone when the hash is ready.
    return call.After(call.services.passwords.Hash(code, {call.player, call.peer}),
                      [filled, life](Call& call, const QString& hash) {
                          // The key is player and channel, so this row replaces the earlier code
                          // and starts again at zero tries.
                          call.db.Run("REPLACE INTO codes VALUES (?, ?, ?, ?, ?, 0)", call.player, int(filled.channel),
                                      filled.to, hash, call.now.addSecs(life.count()));
                          call.services.outbox.Send(filled);
                      });
}

bool AwaitsCode(const Call& call, Message::Channel channel)
{
    return call.db.Exists("SELECT 1 FROM codes WHERE player = ? AND channel = ? AND expires > ? AND tries < ?",
                          call.player, int(channel), call.now, MostTries);
}

Future<HttpResponse> CheckCode(Call& call, Message::Channel channel, void (*proven)(Call&, const QString&))
{
    const QString typed = call.fields.Text("CODICE");
    if (!AwaitsCode(call, channel))
        return Future<HttpResponse>::Ready(JsonResponse(false));

    // The try is spent before the verdict is known, so that guesses sent at once count too.
    const auto hash =
        call.db.One<QString>("UPDATE codes SET tries = tries + 1 WHERE player = ? AND channel = ? RETURNING hash",
                             call.player, int(channel));
    return call.After(call.services.passwords.Verify(typed, *hash, {call.player, call.peer}),
                      [hash, proven](Call& call, bool matches) {
                          if (!matches)
                              return false;
                          // Matching the hash makes the code work once: of two right answers sent
                          // together, only the first finds the row. A code that was replaced
                          // during the verification is not found either, and proves nothing.
                          const auto recipient = call.db.One<QString>(
                              "DELETE FROM codes WHERE player = ? AND hash = ? RETURNING recipient", call.player, hash);
                          if (recipient)
                              proven(call, *recipient);
                          return recipient.has_value();
                      });
}

void AddCodes(Services& services)
{
    services.db.Migrate("codes", {Tables});
}

} // namespace zarn::server
