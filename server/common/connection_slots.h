#pragma once

#include <QString>

#include <map>
#include <memory>

namespace zarn::server {

/// What limits per address count as one address: an IPv4 address, or the /64 network of an IPv6 one, since a single
/// line usually holds a whole /64 and could otherwise pass each limit with a fresh address.
QString AddressGroup(const QString& address);

/// Counts the open connections of each peer address and turns away those beyond a cap, so that one address cannot
/// take all the descriptors and the memory that connections need.
class ConnectionSlots {
public:
    /// 0 for no cap, as behind a proxy through which everybody comes from one address.
    explicit ConnectionSlots(int perAddress) : perAddress_(perAddress) {}

    /// Null when the address has all of its connections open. The connection keeps its place for as long as it keeps
    /// what this returns.
    std::shared_ptr<const void> Take(const QString& address);
    int OpenAt(const QString& address) const;

private:
    int perAddress_;
    std::shared_ptr<std::map<QString, int>> open_ = std::make_shared<std::map<QString, int>>();
};

} // namespace zarn::server
