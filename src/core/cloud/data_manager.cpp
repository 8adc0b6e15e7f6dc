/*
 * Asks the backend for its time, keeps the last answer and announces every outcome, failed ones
 * included.
 */
#include "core/cloud/data_manager.h"

#include "platform/net/game_backend.h"

namespace zarn {

DataManager::DataManager(GameBackend& backend) : Owner(backend.Clock()), backend_(backend) {}

Future<bool> DataManager::GetDataInternet()
{
    return backend_.Call(GetTime{}).Then(this, [this](const BackendResult<TimeReply>& result) {
        // A reply whose time is not valid counts as a failed reading.
        const bool read = result && result->Time.isValid();
        dataInternet_ = read ? result->Time : QDateTime(QDate(3000, 1, 1), QTime(0, 0), Qt::UTC);
        emit changed();
        return read;
    });
}

} // namespace zarn
