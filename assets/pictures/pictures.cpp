/*
 * Renders the drawings of four source folders and saves each picture under the path pattern and in
 * the pixel format of its folder. All of them go into one list first, so that the threads share
 * the work evenly whatever the size of a folder. The palette is loaded once beforehand and only
 * read by the tasks.
 */
#include "pictures/pictures.h"

#include "pictures/layers.h"
#include "renderer/job.h"

#include <array>

namespace zarn::assets {
namespace {

struct Folder {
    const char* source;
    const char* output;
    QImage::Format format;
};

constexpr std::array folders{
    Folder{"backgrounds", "www/ZARN/Sfondi/%1.png", QImage::Format_RGB888},
    Folder{"cloths", "www/ZARN/Tavoli/%1.png", QImage::Format_RGB888},
    // An avatar's name is its whole file name.
    Folder{"avatars", "www/ZARN/Avatar/%1", QImage::Format_RGB888},
    Folder{"images", "client/images/%1.png", QImage::Format_ARGB32},
};

} // namespace

void RenderPictures(const Job& job)
{
    // The app ships with one background and one cloth, as JPEG so that they decode quickly at start-up.
    const QMap<QString, QString> defaults{{"backgrounds/Salotto.svg", "client/images/background.jpg"},
                                          {"cloths/Verde.svg", "client/images/cloth.jpg"}};
    // The first child of the palette's root is used; `at` throws if there is none.
    const Element palette = LoadDrawing(job, "palette.svg").children.at(0);

    QList<std::pair<Folder, QString>> pictures;
    for (const Folder& folder : folders)
        for (const QString& name : job.Drawings(folder.source))
            pictures.append({folder, name});

    InParallel(pictures.size(), [&](qsizetype index) {
        const auto& [folder, name] = pictures.at(index);
        const QString source = QString("%1/%2.svg").arg(folder.source, name);
        // RGB888 has no alpha channel, so transparency survives only in the folder that uses
        // ARGB32.
        const QImage image = RenderLayers(LoadDrawing(job, source), palette).convertToFormat(folder.format);
        job.Save(QString(folder.output).arg(name), image);
        if (defaults.contains(source))
            job.Save(defaults[source], image);
    });
}

} // namespace zarn::assets
