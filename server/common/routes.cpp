/*
 * Finds a handler by path and then by method. Checks are kept apart from the routes, so an area
 * may add one before the route it concerns exists.
 */
#include "server/common/routes.h"

namespace zarn::server {

void Routes::Add(const QByteArray& method, const QString& path, Route route)
{
    if (!routes_[path].emplace(method, std::move(route)).second)
        throw std::logic_error(path.toStdString() + " has two handlers");
}

void Routes::AddCheck(const QString& path, std::function<void(Call&)> check)
{
    checks_.emplace(path, std::move(check));
}

const Routes::Route* Routes::Find(const QByteArray& method, const QString& path) const
{
    const auto methods = routes_.find(path);
    if (methods == routes_.end())
        return nullptr;
    const auto route = methods->second.find(method);
    // The inner map holds at least one method, since Add fills it as it makes it.
    if (route == methods->second.end())
        throw Refusal{
            405, {BackendErrorCode::InvalidParams, "METODO NON CONSENTITO, USA " + methods->second.begin()->first}};
    return &route->second;
}

void Routes::RunChecks(const QString& path, Call& call) const
{
    // Checks on one path run in the order they were added, and one that throws stops the rest.
    for (auto [check, end] = checks_.equal_range(path); check != end; ++check)
        check->second(call);
}

} // namespace zarn::server
