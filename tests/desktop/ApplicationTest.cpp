// The program's identity as the desktop sees it: name and version, the desktop entry it names, its icon.
#include "Application.h"

#include "Unit1.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <set>

TEST(ApplicationIdentityTest, VersionDesktopEntryAndWindowIconAgree)
{
    int argc = 1;
    char name[] = "parvenix";
    char* argv[] = {name, nullptr};
    TApplication application(argc, argv);
    const TForm1 chooser;

    EXPECT_EQ(QApplication::applicationVersion().toStdString(), PROJECT_VERSION);
    EXPECT_EQ(chooser.windowTitle(),
              QApplication::applicationName() + u' ' + QApplication::applicationVersion())
        << "the chooser's caption shows the program's version";

    const QString id = QGuiApplication::desktopFileName();
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(DESKTOP_SOURCE_DIR "/") + id + QStringLiteral(".desktop")))
        << "no desktop entry named " << id.toStdString();

    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull()) << "the icon's resource was not linked in";
    // The window icon's raw pixels are the committed PNGs', so that redrawing the icon redraws both.
    for (const int size : {32, 64}) {
        const QString png = QStringLiteral(DESKTOP_SOURCE_DIR "/icons/hicolor/%1x%1/apps/").arg(size) + id +
                            QStringLiteral(".png");
        const QImage drawn(png);
        ASSERT_FALSE(drawn.isNull()) << png.toStdString();
        ASSERT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size << "x" << size;
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << size << "x" << size << " differs from " << png.toStdString();
    }
    EXPECT_FALSE(icon.pixmap(48).toImage().pixelColor(24, 24).alpha() == 0) << "drawn, not blank";
    EXPECT_EQ(chooser.windowIcon().cacheKey(), icon.cacheKey()) << "the windows show the program's icon";
}

TEST(ApplicationIdentityTest, WindowsIconHoldsWindowsSizesDrawnLikeThePngs)
{
    int argc = 1;
    char name[] = "parvenix";
    char* argv[] = {name, nullptr};
    const QApplication application(argc, argv);

    const QString id = QStringLiteral("io.parvenix.Parvenix");
    QImageReader icon(QStringLiteral(DESKTOP_SOURCE_DIR "/icons/") + id + QStringLiteral(".ico"), "ico");
    ASSERT_TRUE(icon.canRead()) << icon.errorString().toStdString();
    std::set<int> sizes;
    for (int index = 0; index < icon.imageCount(); ++index) {
        ASSERT_TRUE(icon.jumpToImage(index));
        const QImage image = icon.read();
        ASSERT_EQ(image.width(), image.height());
        sizes.insert(image.width());
        // Where a PNG of that size is committed, the icon holds the same pixels: the icons target makes
        // both from the SVG, so an icon redrawn without the other shows here.
        const QImage png(QStringLiteral(DESKTOP_SOURCE_DIR "/icons/hicolor/%1x%1/apps/").arg(image.width()) +
                         id + QStringLiteral(".png"));
        if (!png.isNull()) {
            EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      png.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << image.width() << "x" << image.width() << " differs from its PNG";
        }
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}
