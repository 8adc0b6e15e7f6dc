/*
 * Finds the sheet of the chosen deck, on disk or else on the web, and cuts it into one picture per
 * card id. Load checks a sheet's bytes before Adopt hands them to std::async, and Pictures
 * collects the result when somebody asks for it. Until that happens the pictures of the previous
 * deck stay in place.
 */
#include "cards/mazzo.h"

#include "core/core.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <boost/crc.hpp>

namespace zarn {
namespace {

constexpr QSize CellSize(160, 256);
constexpr int Columns = 12;
constexpr int Rows = 4;

/// Column and row by card id; rows count from the bottom.
constexpr QPoint Cells[] = {
    {0, 3},                          // the back
    {5, 1}, {5, 2}, {8, 2},  {1, 3}, // ASSO
    {6, 3}, {0, 0}, {9, 2},  {1, 2}, // TRE
    {4, 0}, {0, 1}, {10, 3}, {2, 3}, // DIECI
    {6, 1}, {3, 0}, {9, 1},  {4, 2}, // NOVE
    {9, 3}, {4, 1}, {7, 0},  {5, 3}, // OTTO
    {7, 2}, {2, 0}, {10, 2}, {3, 2}, // SETTE
    {8, 3}, {3, 1}, {8, 1},  {4, 3}, // SEI
    {6, 2}, {1, 0}, {11, 3}, {3, 3}, // CINQUE
    {7, 3}, {2, 1}, {6, 0},  {2, 2}, // QUATTRO
    {5, 0}, {1, 1}, {7, 1},  {0, 2}, // DUE
};

/// After its signature a PNG is a run of chunks: a length, a type, that many bytes, and a checksum of the last two.
bool HasSoundChunks(QByteArrayView png)
{
    constexpr qsizetype Signature = 8;
    constexpr qsizetype Word = 4;
    // A chunk takes at least three words, its length, type and checksum, so fewer bytes than that
    // end the search without success.
    for (qsizetype at = Signature; at + 3 * Word <= png.size();) {
        const qint64 length = qFromBigEndian<quint32>(png.data() + at);
        // The length comes from the file, so it is compared with what is left before anything is
        // sliced. This also keeps the checksum, read just past the chunk, inside the data.
        if (length > png.size() - at - 3 * Word)
            return false;
        const QByteArrayView chunk = png.sliced(at + Word, Word + length);
        boost::crc_32_type checksum;
        checksum.process_block(chunk.begin(), chunk.end());
        if (checksum.checksum() != qFromBigEndian<quint32>(chunk.end()))
            return false;
        if (chunk.startsWith("IEND"))
            return true;
        // A chunk with 13 bytes of data at offset 8 takes 25 bytes, so the next one starts at 33.
        at += 3 * Word + length;
    }
    return false;
}

/// Judges without decoding, which would hold up the menu.
bool IsWholeSheet(QByteArray png)
{
    if (!HasSoundChunks(png))
        return false;
    QBuffer buffer(&png);
    // The reader takes the size from the header. The grid needs at least 1920 by 1024 pixels.
    const QSize size = QImageReader(&buffer, "png").size();
    return size.width() >= Columns * CellSize.width() && size.height() >= Rows * CellSize.height();
}

QVariantList CutSheet(const QByteArray& png)
{
    const QImage sheet = QImage::fromData(png, "png");
    // The grid lies in the bottom left corner of a larger sheet.
    const int spare = sheet.height() - Rows * CellSize.height();
    QVariantList pictures;
    for (int id = 0; id <= CarteNelMazzo; ++id) {
        const QImage cell = sheet.isNull() ? QImage() : sheet.copy(SheetCell(id).translated(0, spare));
        pictures.append(cell.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return pictures;
}

} // namespace

QRect SheetCell(int id)
{
    Q_ASSERT(id >= 0 && id <= CarteNelMazzo);
    // Card 1 is at column 5, row 1 from the bottom, which gives x = 800 and y = (4 - 1 - 1) * 256
    // = 512.
    return {QPoint(Cells[id].x() * CellSize.width(), (Rows - 1 - Cells[id].y()) * CellSize.height()), CellSize};
}

Mazzo::Mazzo(Core& core) : Owner(core.platform.scheduler), core_(core) {}

void Mazzo::Load()
{
    const QString nome = core_.player.Preferenze.NomeMazzo;
    const QString file = nome + ".png";
    if (nome == nome_ || nome == downloading_ || !IsPlainFileName(file))
        return;
    if (Adopt(nome, core_.platform.files.Read(file).value_or(QByteArray())))
        return;

    downloading_ = nome;
    core_.web.Get(core_.web.Urls().MazziUrl + QUrl::toPercentEncoding(file))
        .Then(this, [this, nome, file](const HttpResponse& response) {
            // Another deck may have been chosen meanwhile, and its download must stay marked as
            // running.
            if (downloading_ == nome)
                downloading_.clear();
            const bool whole = response.Ok() && IsWholeSheet(response.body);
            if (whole)
                core_.platform.files.Write(file, response.body);
            // A sheet that arrives after the player chose another deck is kept on disk but not
            // shown.
            if (whole && nome == core_.player.Preferenze.NomeMazzo)
                Adopt(nome, response.body);
            else
                emit changed();
        });
}

const QVariantList& Mazzo::Pictures()
{
    if (nextPictures_.valid())
        pictures_ = nextPictures_.get();
    return pictures_;
}

bool Mazzo::Adopt(const QString& nome, const QByteArray& sheet)
{
    if (!IsWholeSheet(sheet))
        return false;
    nome_ = nome;
    // The task gets its own copy of the byte array. Replacing a future whose background task still
    // runs waits for that task first.
    nextPictures_ = std::async(decoding_, CutSheet, sheet);
    emit changed();
    return true;
}

} // namespace zarn
