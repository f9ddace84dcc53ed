#pragma once

#include <QByteArray>
#include <QImage>

class QLabel;

// Reads one of the program's pictures in the size for a screen of this many pixels to a point: where it
// has more than one, the picture drawn at twice the size ("Velmo@2x.bmp" beside "Velmo.bmp"), marked
// as such, so that it is shown from pixels of its own rather than enlarged ones. A JPEG picture is
// decoded by libjpeg-turbo, a bitmap by Qt; a null image when it cannot be read.
[[nodiscard]] QImage LoadPicture(const QString& resource, qreal pixelsPerPoint);

// Decodes a JPEG picture with libjpeg-turbo; a null image when the bytes are not one.
[[nodiscard]] QImage DecodeJpeg(const QByteArray& bytes);

// Shows a picture centred in its place at the size it is drawn for, scaled down with its aspect kept
// where it is larger, in the place's own pixels; a null picture leaves the place empty.
void ShowPicture(QLabel* place, const QImage& picture);
