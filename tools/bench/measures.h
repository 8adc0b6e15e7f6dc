#pragma once

#include "platform/base/json.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zarn::tools {

/// To the precision that a figure is printed with.
inline double Rounded(double figure)
{
    return std::round(figure * 1000) / 1000;
}

inline double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return Rounded(samples.at(std::size_t(std::ceil(share * double(samples.size()))) - 1));
}

/// A line of the process's status: "VmRSS" for what is resident now, "VmHWM" for the most so far.
inline double MemoryMiB(qint64 processId, const QByteArray& field)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    for (const QByteArray& line : (status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray()).split('\n')) {
        if (line.startsWith(field + ':'))
            return Rounded(line.simplified().split(' ').at(1).toDouble() / 1024);
    }
    throw std::runtime_error("the memory in use cannot be read");
}

/// 0 for as many games as 20 seconds allow, up to 50.
struct BenchOptions {
    int games = 0;
};

// Each throws when it cannot measure. docs/proof.md says what the figures mean.
json::object MeasureRooms(const BenchOptions& options);
/// What the server spends refereeing one five-player game: replaying its events and keeping its record on disk.
json::object MeasureRefereeing();
json::object MeasureClient(const BenchOptions& options);

// The stages of MeasureClient, each in a process of its own because they need different renderers or a cold start.
json::object ShowFirstFrame(const BenchOptions& options);
json::object MeasureScenes(const BenchOptions& options);
json::object MeasureFrames(const BenchOptions& options);

} // namespace zarn::tools
