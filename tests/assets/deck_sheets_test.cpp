/*
 * Checks the image files of every deck: the sheet that holds all its cards and the small preview.
 * The pixels are examined for transparent corners, enough ink and no repeated picture, so a blank
 * or doubled card is caught without comparing against a reference image.
 */
#include <QImage>
#include <QList>

#include <gtest/gtest.h>

namespace {

// Twelve columns of 160 and four rows of 256 make up the 1920 by 1024 sheet.
constexpr QSize cellSize(160, 256);

/// The cells, with rows counted from the bottom, that hold no picture.
const QList<QPoint> unusedCells{{8, 0}, {9, 0}, {10, 0}, {11, 0}, {10, 1}, {11, 1}, {11, 2}};

QImage Load(const QString& folder, const char* deck)
{
    return QImage(QString(ZARN_SHARE_DIR "/%1/%2.png").arg(folder, deck));
}

/// The share of a card's middle, away from its frame and its indices, that is clearly darker than paper.
double InkShare(const QImage& card)
{
    // 80 by 196 is 15680 pixels, so the share of 0.08 asked for below means at least 1255 inked
    // ones.
    constexpr QRect middle(40, 30, 80, 196);
    int inked = 0;
    // QRect::right() and bottom() are the last pixels inside, 119 and 225 here, so the loops need
    // <=.
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            inked += qAlpha(card.pixel(x, y)) == 255 && qGray(card.pixel(x, y)) < 190;
    return static_cast<double>(inked) / (middle.width() * middle.height());
}

class DeckSheet : public testing::TestWithParam<const char*> {};

TEST_P(DeckSheet, HoldsFortyOneDistinctPictures)
{
    const QImage sheet = Load("www/ZARN/Mazzi", GetParam());
    // Stops the test here if the file is missing, since a null image has size 0 by 0 and the cuts
    // below would mean nothing.
    ASSERT_EQ(sheet.size(), QSize(1920, 1024));

    QList<QImage> artworks;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 12; ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            // Rows count from the bottom but pixels from the top: row 0 starts at y = 1024 - 256 =
            // 768, and row 3 at 0.
            const QPoint corner(column * cellSize.width(), sheet.height() - (row + 1) * cellSize.height());
            const QImage card = sheet.copy(QRect(corner, cellSize));
            if (unusedCells.contains(QPoint(column, row))) {
                EXPECT_EQ(qAlpha(card.pixel(card.rect().center())), 0);
                continue;
            }
            EXPECT_EQ(qAlpha(card.pixel(0, 0)), 0) << "the corner is not rounded";
            EXPECT_GT(InkShare(card), 0.08);

            // Without the indices, which would tell two cards apart even if they had the same picture.
            const QImage artwork = card.copy(card.rect().adjusted(40, 0, -40, 0));
            // QImage compares by content, so this finds exact copies only. One differing pixel is
            // enough to pass.
            EXPECT_FALSE(artworks.contains(artwork));
            artworks << artwork;
        }
    }
    // 48 cells less the 7 unused ones.
    EXPECT_EQ(artworks.size(), 41);
}

TEST_P(DeckSheet, HasAPreview)
{
    const QImage preview = Load("client/images/deck_previews", GetParam());
    ASSERT_EQ(preview.size(), QSize(420, 260));
    EXPECT_EQ(qAlpha(preview.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(preview.pixel(preview.rect().center())), 255);
}

// The last argument names each test after its deck instead of a number. GoogleTest wants such
// names unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(EveryDeck, DeckSheet,
                         testing::Values("Bergamasche", "Bolognesi", "Bresciane", "Genovesi", "Milanesi", "Napoletane",
                                         "Piacentine", "Piemontesi", "Poker", "Romagnole", "Salzburger", "Sarde",
                                         "Siciliane", "Spagnole", "Toscane", "Trentine", "Trevisane", "Triestine"),
                         [](const auto& deck) { return std::string(deck.param); });

} // namespace
