/*
 * Fuzzes the backend's functions by name: it gathers the names from the sources, and for each one
 * lets Complete work out the arguments by calling Encode with a growing form. The inputs that come
 * out are whole HTTP requests, which the base class can replay.
 */
#include "tools/fuzz/kit/request_target.h"

namespace zarn::fuzz {
namespace {

/// The game backend's named functions.
class Functions : public RequestTarget {
    static HttpRequest Encode(const QString& name, const char* modalita, const Form& form)
    {
        RunFunction call{.Name = name, .GenerateEvent = true, .Table = TableContext{"Classica", modalita, "table", 1}};
        // A value that parses as JSON keeps its type, so 1 goes as a number, while Classica does
        // not parse and goes as a string.
        for (const FormField& field : form)
            call.Argument[field.name.toStdString()] = ParseJson(field.value.toUtf8()).value_or(WriteJson(field.value));
        return {"POST", QUrl(QString(Address) + BackendPath + RunFunction::Operation), {}, ToJson(call).toUtf8()};
    }

    QByteArrayList Seeds() override
    {
        QByteArrayList seeds;
        // Some are added by a name that the client shares.
        const QStringList names = FindInSources(R"re(functions\.Add\("(\w+)")re") +
                                  FindInSources(R"re(char \w+Function\[\] = "(\w+)")re", "src/platform/wire");
        for (const QString& name : names) {
            for (const char* modalita : {"Starter", "Torneo"})
                seeds.append(Complete(std::bind_front(Encode, name, modalita)));
        }
        return seeds;
    }
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<Functions>();
}

} // namespace zarn::fuzz
