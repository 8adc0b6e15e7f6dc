// Joins a target to libFuzzer.

#include "platform/base/files.h"
#include "platform/base/random.h"
#include "tools/fuzz/kit/target.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <iostream>

using namespace zarn;

namespace {

// GCC cannot emit libFuzzer's own counters. It calls a hook in every block instead, and the hook counts the edges in a
// table that libFuzzer also reads.
constexpr std::size_t EdgeCount = 1 << 17;
// The section's name is how libFuzzer finds the table.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] alignas(64) std::uint8_t edges[EdgeCount];
std::uintptr_t previousBlock = 0;

// libFuzzer's callback takes no context, so RunOne reaches the target through here; main owns it.
fuzz::Target* target = nullptr;
// Empty unless main wrote a corpus. RunOne uses a seed's place here as its slot in `edges`.
QByteArrayList seeds;

int RunOne(const std::uint8_t* data, std::size_t size)
{
    // Otherwise the first edge would depend on where the previous input ended.
    previousBlock = 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // libFuzzer mutates only what covers something new, which a sound document in place of a sound one does not.
    if (const qsizetype seed = seeds.indexOf(input); seed >= 0)
        edges[seed] = 128;
    target->Run(input);
    return 0;
}

// Takes the place of Qt's own output, so the text is printed here before the abort, which
// libFuzzer reports as a crash.
void AbortOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::cerr << "Warning: " << message.toStdString() << '\n';
    std::abort();
}

/// Replaces one number or short text by an awkward value. Flipped bytes seldom get past a parser; this does.
QByteArray WithAwkwardValue(QByteArray input, Random& random)
{
    // A text must be followed by a comma or a closing bracket, which spares the keys:
    // {"code":7,"name":"Anna"} offers 7 and "Anna".
    static const QRegularExpression value(R"(-?\b\d+\b|"[^"\\]{0,40}"(?=[,}\]])|\btrue\b|\bfalse\b)");
    // The list is split at spaces, so no value may hold one, and the space that ends the first
    // piece keeps the two pieces apart.
    static const QByteArrayList awkward =
        QByteArray(R"(-1 0 1 2 3 4 5 40 41 121 2147483647 -2147483648 4294967296 9223372036854775807 )"
                   R"(-9223372036854775808 1e999 0.5 null true false "" "\u0000" "../x" [] {} [{}])")
            .split(' ');
    std::vector<std::pair<qsizetype, qsizetype>> places;
    // Latin-1 gives one character per byte, so the offsets also fit the byte array.
    for (const QRegularExpressionMatch& match : value.globalMatch(QString::fromLatin1(input)))
        places.emplace_back(match.capturedStart(), match.capturedLength());
    if (places.empty())
        return input;
    const auto [start, length] = places[random.Next() % places.size()];
    return input.replace(start, length, awkward[qsizetype(random.Next() % awkward.size())]);
}

} // namespace

extern "C" {

int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const std::uint8_t*, std::size_t));
// Weak, so its address is null in a build without the leak sanitizer.
[[gnu::weak]] int __lsan_do_recoverable_leak_check();
std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

[[gnu::no_sanitize("address", "undefined"), gnu::optimize("O2")]] void __wrap___sanitizer_cov_trace_pc()
{
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    edges[(block ^ previousBlock) % EdgeCount] = 1;
    // The shift tells directions apart: with blocks 8 and 12, going from 8 to 12 marks 12 ^ 4 = 8,
    // and going back marks 8 ^ 6 = 14.
    previousBlock = block >> 1;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    SeededRandom random(seed);
    if (random.Between(0, 1) == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    // Cut to maxSize, as the new value may be longer than the old and `data` has room for no more.
    const QByteArray mutant =
        WithAwkwardValue({reinterpret_cast<const char*>(data), qsizetype(size)}, random).left(qsizetype(maxSize));
    std::ranges::copy(mutant, data);
    return std::size_t(mutant.size());
}
}

void fuzz::CheckForLeaks()
{
    if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0)
        std::abort();
}

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    // Set before the target is made, so that warnings while it starts or seeds are findings too.
    qInstallMessageHandler(AbortOnWarning);
    const std::unique_ptr<fuzz::Target> made = fuzz::MakeTarget();
    target = made.get();

    if (argc > 1 && QFileInfo(argv[1]).isDir()) {
        DiskFiles corpus{QDir(argv[1])};
        seeds = target->Seeds();
        for (int number = 0; const QByteArray& seed : seeds)
            corpus.Write(QString("seed-%1").arg(++number), seed);
    }
    std::vector<char*> arguments(argv, argv + argc);
    char noLeakChecks[] = "-detect_leaks=0";
    const auto choosesLeakChecks = [](const char* argument) {
        return QByteArray(argument).startsWith("-detect_leaks=");
    };
    // A choice made on the command line wins over the target's.
    if (target->ChecksLeaks() && std::ranges::none_of(arguments, choosesLeakChecks))
        arguments.push_back(noLeakChecks);
    // Counted before the closing null, which argc leaves out.
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    char** values = arguments.data();
    return LLVMFuzzerRunDriver(&count, &values, RunOne);
}
