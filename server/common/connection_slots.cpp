/*
 * Counts open connections per address group in a map that ConnectionSlots shares with the handles
 * it gives out. Take raises a group's count and returns a handle whose deleter lowers it again, so
 * a place is freed when the last copy of the handle goes. Take and OpenAt both build their key
 * with AddressGroup.
 */
#include "server/common/connection_slots.h"

#include <boost/asio/ip/address.hpp>

namespace zarn::server {

QString AddressGroup(const QString& address)
{
    namespace ip = boost::asio::ip;
    boost::system::error_code error;
    const ip::address parsed = ip::make_address(address.toStdString(), error);
    if (error || !parsed.is_v6())
        return address;
    const ip::address_v6 v6 = parsed.to_v6();
    // An IPv4 peer written in its IPv6-mapped form must share the count of its plain form.
    if (v6.is_v4_mapped())
        return QString::fromStdString(ip::make_address_v4(ip::v4_mapped, v6).to_string());
    ip::address_v6::bytes_type network = v6.to_bytes();
    std::fill(network.begin() + 8, network.end(), 0);
    return QString::fromStdString(ip::address_v6(network).to_string()) + "/64";
}

std::shared_ptr<const void> ConnectionSlots::Take(const QString& peer)
{
    const QString address = AddressGroup(peer);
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
                // Erasing at zero keeps the map from growing with every address ever seen.
                if (const auto open = counts.lock(); open && --(*open)[address] == 0)
                    open->erase(address);
            }};
}

int ConnectionSlots::OpenAt(const QString& address) const
{
    const auto found = open_->find(AddressGroup(address));
    return found == open_->end() ? 0 : found->second;
}

} // namespace zarn::server
