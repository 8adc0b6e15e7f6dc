/*
 * Keeps the backend's functions by name and runs one for each request. Add must come before
 * Replace or AddCheck, whose at() throws for an unknown name.
 */
#include "server/common/functions.h"

namespace zarn::server {

FunctionCall::FunctionCall(const Call& call, const RunFunction& request) : Call(call), request(request)
{
    // Replaces the fields copied from the outer call with the argument's members.
    fields = Fields::Of(request.Argument);
}

void Functions::Add(const QString& name, Function function)
{
    if (!entries_.emplace(name, Entry{std::move(function)}).second)
        throw std::logic_error(name.toStdString() + " is added twice");
}

void Functions::Replace(const QString& name, Function function)
{
    entries_.at(name).function = std::move(function);
}

void Functions::AddCheck(const QString& name, Function check)
{
    entries_.at(name).checks.push_back(std::move(check));
}

json::value Functions::Run(const Call& call, const RunFunction& request) const
{
    const auto entry = entries_.find(request.Name);
    if (entry == entries_.end())
        Refuse(BackendErrorCode::NotFound, "FUNZIONE NON TROVATA");
    FunctionCall functionCall(call, request);
    // Checks run in the order added and share one FunctionCall with the function; one that throws
    // stops the rest.
    for (const Function& check : entry->second.checks)
        check(functionCall);
    entry->second.function(functionCall);
    return functionCall.result;
}

} // namespace zarn::server
