#include "Picture.h"

#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <memory>
#include <turbojpeg.h>

QImage LoadPicture(const QString& resource, qreal pixelsPerPoint)
{
    const bool twice = pixelsPerPoint > 1;
    QString name = resource;
    if (twice)
        name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
    // Read in place where the picture is stored uncompressed in the program.
    const QByteArray bytes = QResource(name).uncompressedData();
    QImage picture =
        name.endsWith(QLatin1String(".jpg")) ? DecodeJpeg(bytes) : QImage::fromData(bytes, "BMP");
    if (twice)
        picture.setDevicePixelRatio(2);
    return picture;
}

QImage DecodeJpeg(const QByteArray& bytes)
{
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder)
        return {};
    auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling, &colorspace) != 0 ||
        width <= 0 || height <= 0)
        return {};
    // Straight into the 32-bit layout the screen and the scaling take, so that neither converts it again.
    QImage image(width, height, QImage::Format_RGB32);
    const int layout = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB;
    if (image.isNull() || tjDecompress2(decoder.get(), data, size, image.bits(), width,
                                        static_cast<int>(image.bytesPerLine()), height, layout, 0) != 0)
        return {};
    return image;
}

void ShowPicture(QLabel* place, const QImage& picture)
{
    if (picture.isNull()) {
        place->clear();
        return;
    }
    QSize shown = picture.deviceIndependentSize().toSize();
    if (shown.width() > place->width() || shown.height() > place->height())
        shown = shown.scaled(place->size(), Qt::KeepAspectRatio);
    // Drawn at the screen's own resolution, so that it stays sharp where a pixel is more than one dot.
    const qreal ratio = place->devicePixelRatioF();
    QPixmap pixmap =
        QPixmap::fromImage(picture.scaled(shown * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    place->setPixmap(pixmap);
}
