/*
 * Looks up the group named on the command line and runs its renderer once, with a job made from
 * the two folders.
 */
#include "decks/decks.h"
#include "dictionary/dictionary.h"
#include "pictures/pictures.h"
#include "renderer/job.h"
#include "sounds/sounds.h"

#include <QGuiApplication>

#include <iostream>
#include <map>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace zarn::assets;
    const std::map<std::string_view, void (*)(const Job&)> groups{
        {"decks", RenderDecks},
        {"dictionary", RenderDictionary},
        {"pictures", RenderPictures},
        {"sounds", RenderSounds},
    };

    if (argc != 4 || !groups.contains(argv[1])) {
        std::cerr << "usage: zarn-assets <group> <source dir> <out dir>\n";
        return 2;
    }
    // Must be set before the application object, which picks its platform when it is built;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        groups.at(argv[1])(Job(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])));
    } catch (const RenderError& error) {
        // Exit code 1 means that rendering failed, 2 that the arguments were wrong.
        std::cerr << "zarn-assets: " << error.what() << '\n';
        return 1;
    }
}
