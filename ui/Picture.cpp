#include "Picture.h"

#include <QLabel>
#include <QPixmap>
#include <memory>
#include <turbojpeg.h>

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
    QSize shown = picture.size();
    if (shown.width() > place->width() || shown.height() > place->height())
        shown = shown.scaled(place->size(), Qt::KeepAspectRatio);
    // Drawn at the screen's own resolution, so that it stays sharp where a pixel is more than one dot.
    const qreal ratio = place->devicePixelRatioF();
    QPixmap pixmap =
        QPixmap::fromImage(picture.scaled(shown * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    place->setPixmap(pixmap);
}
