/*
 * Checks how the client's title data takes one changed document among sound ones. The defaults,
 * read once when the target is made, serve both as seeds and as the base that Run copies for each
 * input.
 */
#include "platform/base/files.h"
#include "server/common/configuration.h"
#include "tools/fuzz/kit/target.h"

namespace zarn::fuzz {
namespace {

/// An input is a key on a line of its own, and the document that replaces the default one.
class TitleData : public Target {
    QByteArrayList Seeds() override
    {
        QByteArrayList seeds;
        for (const auto& [key, document] : defaults_)
            seeds.append((key + '\n' + document).toUtf8());
        return seeds;
    }

    void Run(const QByteArray& input) override
    {
        const auto [key, document] = SplitFirstLine(input);
        // A key that is not among the defaults is added to them and replaces nothing.
        auto titleData = defaults_;
        titleData[key] = document;
        AppTitle title;
        // Failing on the changed document is a fair answer. The others still hold their default
        // text, so blaming one of them aborts the run.
        if (const auto failedKey = title.GetTitleData(titleData); failedKey && *failedKey != key)
            qFatal("A sound document was blamed: %s", qPrintable(*failedKey));
        for (const VarianteGioco variante : AllVariants)
            title.UseServerOf(variante);
    }

    const std::map<QString, QString> defaults_ =
        server::Configuration({ShareFolder().filePath("config")}).TitleData(QUrl("http://zarn.test"));
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<TitleData>();
}

} // namespace zarn::fuzz
