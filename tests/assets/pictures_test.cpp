/*
 * Checks the picture files in the share folder. Client images must be filled inside and clear
 * along their edges, while each server collection needs enough pictures of one exact size, no two
 * alike. Both tests list paths through Files and decode them with QImage, so an unreadable file
 * becomes a null image and fails.
 */
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QFileInfoList Files(const QString& folder, const QString& pattern = "*")
{
    return QDir(ZARN_SHARE_DIR "/" + folder).entryInfoList({pattern}, QDir::Files);
}

TEST(Pictures, StandWholeOnATransparentGround)
{
    const QFileInfoList files = Files("client/images", "*.png");
    // A missing folder lists as empty, and the loop would then pass without testing a picture.
    ASSERT_FALSE(files.empty());
    for (const QFileInfo& file : files) {
        const QImage image(file.filePath());
        // Leaves out a frame one pixel wide, where a pixel with alpha above 64 counts as cut off.
        const QRect interior = image.rect().adjusted(1, 1, -1, -1);
        int solid = 0;
        int cutOff = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                (interior.contains(x, y) ? solid : cutOff) += qAlpha(image.pixel(x, y)) > 64;
        EXPECT_GT(solid, image.width() * image.height() / 10) << file.fileName().toStdString();
        EXPECT_EQ(cutOff, 0) << file.fileName().toStdString();
    }
}

TEST(Pictures, ServerOffersDistinctAvatarsBackgroundsAndCloths)
{
    const struct {
        const char* folder;
        qsizetype count;
        QSize size;
    } collections[]{{"Avatar", 16, {256, 256}}, {"Sfondi", 6, {1600, 900}}, {"Tavoli", 6, {1280, 720}}};

    for (const auto& [folder, count, size] : collections) {
        QList<QImage> seen;
        for (const QFileInfo& file : Files(QString("www/ZARN/") + folder)) {
            const QImage image(file.filePath());
            EXPECT_TRUE(image.size() == size && !seen.contains(image)) << file.fileName().toStdString();
            seen << image;
        }
        // Duplicates are appended as well, so this compares the number of files; extra ones are
        // allowed.
        EXPECT_GE(seen.size(), count) << folder;
    }
    EXPECT_EQ(Files("www/ZARN/Avatar", "A-Avatar").size(), 1);
    EXPECT_FALSE(Files("www/ZARN/Avatar", "*Female*").empty());
}

} // namespace
