#pragma once

#include "server/common/call.h"

namespace zarn::server {

enum class Access { Player, Anyone };

/// The web API's scripts and the game backend's operations, by path. See Respond for what a handler may return.
class Routes {
public:
    struct Route {
        Access access;
        Handler handler;
    };

    template <class Result>
    void Get(const QString& path, Result (*handler)(Call&), Access access = Access::Player)
    {
        Add("GET", path, {access, Script(handler)});
    }

    template <class Result>
    void Post(const QString& path, Result (*handler)(Call&), Access access = Access::Player)
    {
        Add("POST", path, {access, Script(handler)});
    }

    template <class Result>
    void Delete(const QString& path, Result (*handler)(Call&), Access access = Access::Player)
    {
        Add("DELETE", path, {access, Script(handler)});
    }

    /// The handler returns the request's Reply, or what Call::After gave it.
    template <class Request, class Result>
    void Operation(Result (*handler)(Call&, const Request&), Access access = Access::Player)
    {
        static_assert(std::is_same_v<Result, typename Request::Reply> || std::is_same_v<Result, Future<HttpResponse>>);
        Add("POST", PathOf<Request>(), {access, [handler](Call& call) {
                                            const auto request = RequestOf<Request>(call);
                                            return Respond(handler, call, request);
                                        }});
    }

    /// Lets one area add a rule to another's script. It runs before the handler, in the same transaction.
    void AddCheck(const QString& path, std::function<void(Call&)> check);

    /// The same for an operation.
    template <class Request>
    void AddCheck(void (*check)(Call&, const Request&))
    {
        AddCheck(PathOf<Request>(), [check](Call& call) { check(call, RequestOf<Request>(call)); });
    }

    /// Null for an unknown path; refuses a known one that is asked with the wrong method.
    const Route* Find(const QByteArray& method, const QString& path) const;
    void RunChecks(const QString& path, Call& call) const;

private:
    template <class Result>
    static Handler Script(Result (*handler)(Call&))
    {
        return [handler](Call& call) { return Respond(handler, call); };
    }

    template <class Request>
    static QString PathOf()
    {
        return QString(BackendPath) + Request::Operation;
    }

    template <class Request>
    static Request RequestOf(const Call& call)
    {
        auto request = Decode<Request>(call.body);
        Require(request.has_value(), QString("LA RICHIESTA NON È UN %1").arg(Request::Operation));
        return std::move(*request);
    }

    void Add(const QByteArray& method, const QString& path, Route route);

    std::map<QString, std::map<QByteArray, Route>> routes_;
    std::multimap<QString, std::function<void(Call&)>> checks_;
};

} // namespace zarn::server
