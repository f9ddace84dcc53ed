#pragma once

#include <QByteArray>
#include <QImage>

class QLabel;

// Decodes a JPEG picture with libjpeg-turbo; a null image when the bytes are not one.
[[nodiscard]] QImage DecodeJpeg(const QByteArray& bytes);

// Shows a picture centred in its place, scaled down with its aspect kept where it is larger; a null
// picture leaves the place empty.
void ShowPicture(QLabel* place, const QImage& picture);
