/*
 * Plays tables one after another until enough games are played, and reports what broke the rules.
 * Each table gets a variant in turn and a seed of its own, and its report feeds the shared counts,
 * the violations on the output and the optional trace. The counts and a JSON line of totals come
 * last, and the exit code tells whether there was any violation.
 */
#include "command_line.h"
#include "platform/base/random.h"
#include "platform/base/record.h"
#include "sim/briscola_games.h"
#include "sim/five_player_games.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

using namespace zarn;
using namespace zarn::tools;

constexpr int GamesPerTable = 12;

std::vector<VarianteGioco> ReadVariants(const CommandLine& options)
{
    if (!options.isSet("variant"))
        return {AllVariants.begin(), AllVariants.end()};
    const auto variante = EnumNamed<VarianteGioco>(options.value("variant"));
    // Refuse must not return here, since the line after it reads the optional.
    if (!variante || variante == VarianteGioco::Null)
        Refuse("--variant takes GiroMorto, Monte, Classica, ChiamaDue or Briscola");
    return {*variante};
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const CommandLine options(
        "Plays whole clients against the server's code on a virtual clock, and checks each game.",
        {{"games", "How many games to play.", "N", "100"},
         {"seed", "The same seed plays the same games.", "S", "1"},
         {"variant", "Plays only this variant.", "NAME"},
         {"faults", "Slows, stalls and cuts the links, and has players give up."},
         {"trace", "Writes one JSON line for each game.", "FILE"},
         {"table", "Plays only the table of this seed, which a violation names, and its variant.", "SEED"}});
    const int games = options.Number("games", 1);
    const int seed = options.Number("seed", 0);
    const std::vector<VarianteGioco> variants = ReadVariants(options);
    std::optional<std::uint64_t> onlyTable;
    if (options.isSet("table")) {
        bool number = false;
        onlyTable = options.value("table").toULongLong(&number);
        // The printed violation names both the seed and the variant, and the seed alone would not
        // say which game to play.
        if (!number || variants.size() != 1)
            Refuse("--table takes a number, and needs the --variant of that table");
    }
    // Opened only with --trace; further down, isOpen decides whether games are written.
    QFile trace(options.value("trace"));
    if (options.isSet("trace") && !trace.open(QIODevice::WriteOnly))
        Refuse("cannot write " + trace.fileName());

    QElapsedTimer wall;
    wall.start();
    // The one source of table seeds, so a run's tables follow from --seed and their order.
    SeededRandom seeds(seed);
    std::map<QString, int> tally;
    int played = 0;
    int violations = 0;
    double virtualSeconds = 0;
    // Even a short run visits every variant.
    const int gamesPerTable = std::clamp(games / int(variants.size()), 1, GamesPerTable);
    // A table may break up early, so tables are opened until the games are reached, not for a
    // fixed number. With --table the loop ends after the first, even if it played fewer.
    for (std::size_t table = 0; played < games && !(onlyTable && table > 0); ++table) {
        // The last table gets only what remains: for 100 games at 12 a table, eight full tables
        // make 96 and the ninth is asked for 4.
        const Sitting sitting{variants[table % variants.size()], onlyTable.value_or(seeds.Next()),
                              std::min(gamesPerTable, games - played), options.isSet("faults")};
        const SittingReport report =
            IsFivePlayer(sitting.variante) ? PlayFivePlayerGames(sitting) : PlayBriscolaGames(sitting);
        // Counts from 1 within the table, while the number of games played runs on across tables;
        // a violation is printed with both.
        for (int atTable = 1; const SimulatedGame& game : report.games) {
            ++played;
            violations += int(game.violations.size());
            for (const QString& violation : game.violations)
                std::cout << "seed " << seed << ", game " << played << " (" << NameOf(sitting.variante).toStdString()
                          << " table " << sitting.seed << ", its game " << atTable << "): " << violation.toStdString()
                          << '\n';
            ++atTable;
            if (trace.isOpen())
                trace.write(SerializeJson(game.trace) + '\n');
        }
        for (const auto& [what, count] : report.tally)
            tally[what] += count;
        virtualSeconds += report.virtualSeconds;
    }

    // The map is ordered, so the counts come out sorted by name.
    for (const auto& [what, count] : tally)
        std::cout << what.leftJustified(24).toStdString() << count << '\n';
    std::cout << QString(R"({"games":%1,"violations":%2,"virtualSeconds":%3,"wallSeconds":%4})")
                     .arg(played)
                     .arg(violations)
                     .arg(virtualSeconds, 0, 'f', 1)
                     .arg(double(wall.elapsed()) / 1000, 0, 'f', 3)
                     .toStdString()
              << '\n';
    // A violation makes the run fail for a calling script.
    return violations == 0 ? 0 : 1;
}
