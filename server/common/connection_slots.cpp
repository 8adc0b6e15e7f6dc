#include "server/common/connection_slots.h"

namespace zarn::server {

std::shared_ptr<const void> ConnectionSlots::Take(const QString& address)
{
    int& open = (*open_)[address];
    if (perAddress_ > 0 && open >= perAddress_) {
        if (open == 0)
            open_->erase(address);
        return nullptr;
    }
    ++open;
    // A connection may outlive the counts, when the server stops.
    const std::weak_ptr<std::map<QString, int>> counts = open_;
    return {new char, [counts, address](const char* slot) {
                delete slot;
                if (const auto open = counts.lock(); open && --(*open)[address] == 0)
                    open->erase(address);
            }};
}

int ConnectionSlots::OpenAt(const QString& address) const
{
    const auto found = open_->find(address);
    return found == open_->end() ? 0 : found->second;
}

} // namespace zarn::server
