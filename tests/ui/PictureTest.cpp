// The Sarnik picture is decoded by libjpeg-turbo; a picture that cannot be decoded leaves its place empty.
#include "Picture.h"

#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

QByteArray SarnikPicture()
{
    // A non-fatal check, since ASSERT cannot be used in a function that returns a value. If the
    // resource fails to open, the bytes come back empty and the size check in the first test stops
    // there.
    QFile file(QStringLiteral(":/pictures/Sarnik.jpg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(PictureTest, DecodesTheSarnikPictureWithItsColours)
{
    const QImage picture = DecodeJpeg(SarnikPicture());
    ASSERT_EQ(picture.size(), QSize(415, 232));
    // The corner is the drawing's near-white background, the board green: a swapped channel order shows.
    const QColor corner = picture.pixelColor(2, 2);
    EXPECT_GT(corner.red(), 240);
    EXPECT_GT(corner.green(), 240);
    EXPECT_GT(corner.blue(), 240);
    const QColor board = picture.pixelColor(250, 100);
    EXPECT_GT(board.green(), board.red() + 40);
    EXPECT_GT(board.green(), board.blue() + 20);
    // With red and blue exchanged the near-white corner would still pass, but this comparison
    // would fail.
    EXPECT_GT(board.blue(), board.red() + 20) << "a bluish green, not a yellowish one";
}

TEST(PictureTest, BytesThatAreNoPictureGiveNone)
{
    const QByteArray whole = SarnikPicture();
    // The half file still begins like a JPEG. libjpeg by itself only warns when data ends early
    // and fills in the rest, so a null image here means such a partial picture is refused.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not a picture"), whole.left(whole.size() / 2), whole.left(200)})
        EXPECT_TRUE(DecodeJpeg(bytes).isNull()) << bytes.size() << " bytes";
}

TEST(PictureTest, ShowsCentredAndScaledDownOrNothing)
{
    QLabel place;
    place.setGeometry(8, 8, 409, 217);
    ShowPicture(&place, DecodeJpeg(SarnikPicture()));
    const QSize shown = place.pixmap().deviceIndependentSize().toSize();
    EXPECT_EQ(shown.height(), 217);
    // Height is the limit: 217 of 232 rows gives 415 * 217 / 232 = 388 points, within the 409
    // available. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(shown.width(), 415 * 217 / 232, 1) << "aspect kept";

    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(Qt::red);
    ShowPicture(&place, small);
    EXPECT_EQ(place.pixmap().deviceIndependentSize().toSize(), QSize(100, 50)) << "never scaled up";

    ShowPicture(&place, QImage());
    EXPECT_TRUE(place.pixmap().isNull());
}

} // namespace
