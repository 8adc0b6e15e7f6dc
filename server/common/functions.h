#pragma once

#include "server/common/call.h"

namespace zarn::server {

/// A call of a named function. The members of its argument are the `fields`.
struct FunctionCall : Call {
    FunctionCall(const Call& call, const RunFunction& request);

    const RunFunction& request;
    /// What the client receives.
    json::value result;
};

/// A function whose refusals go to the log as LogRefusal does, with its name and the table of its call.
template <void (*Body)(FunctionCall&)>
void FunctionRefusalsLogged(FunctionCall& call)
{
    try {
        Body(call);
    } catch (const Refusal& refusal) {
        LogRefusal(call, call.request.Table ? call.request.Table->IdTavolo : QString(),
                   call.request.Name + ": " + refusal.error.Message);
        throw;
    }
}

/// The game backend's named functions.
class Functions {
public:
    using Function = std::function<void(FunctionCall&)>;

    void Add(const QString& name, Function function);
    /// Takes over a function that an area earlier in the list has added. Its checks stay.
    void Replace(const QString& name, Function function);
    /// Adds a rule to such a function. It runs first and in the same transaction, so what it writes (such as using up
    /// an entitlement) lasts only if the function succeeds.
    void AddCheck(const QString& name, Function check);

    json::value Run(const Call& call, const RunFunction& request) const;

private:
    struct Entry {
        Function function;
        std::vector<Function> checks;
    };

    std::map<QString, Entry> entries_;
};

} // namespace zarn::server
