// The editors at the scale this run was started with (QT_SCALE_FACTOR, 1 to 2): pictures shown from
// pixels drawn for the screen rather than enlarged ones, slider tick marks alike in width, and where a
// point is a whole number of pixels, the style's own drawing untouched.
#include "EditorFixture.h"
#include "Picture.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <cmath>

namespace {

qreal Scale()
{
    return qApp->devicePixelRatio();
}

bool Whole(qreal scale)
{
    return scale == std::round(scale);
}

// How much two pictures of one size differ, on average per pixel and channel.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// How sharp a picture is: the mean square of the step in brightness from each pixel to its right-hand
// neighbour, which a blurred edge spreads over more, smaller steps.
double Sharpness(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int row = 0; row < grey.height(); ++row) {
        const uchar* const line = grey.constScanLine(row);
        for (int column = 1; column < grey.width(); ++column)
            sum += (line[column] - line[column - 1]) * (line[column] - line[column - 1]);
    }
    return sum / (grey.width() * grey.height());
}

class ScaleTest : public WindowsFixture
{
protected:
    static QImage Shown(QWidget* editor)
    {
        editor->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor));
        return Find<QLabel>(editor, "Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ScaleTest, PicturesComeFromPixelsDrawnForTheScreen)
{
    const struct
    {
        QWidget* editor;
        QString resource;
    } pictures[] = {{form2.get(), QStringLiteral(":/pictures/Velmo.bmp")},
                    {form3.get(), QStringLiteral(":/pictures/Sarnik.jpg")}};
    for (const auto& [editor, resource] : pictures) {
        SCOPED_TRACE(resource.toStdString());
        QLabel* const place = Find<QLabel>(editor, "Image1");
        const QImage shown = Shown(editor);
        const qreal scale = place->pixmap().devicePixelRatio();
        EXPECT_EQ(scale, Scale());
        // In points, the picture takes the same place at every scale.
        const QImage onePixelAPoint = LoadPicture(resource, 1);
        ASSERT_FALSE(onePixelAPoint.isNull());
        const QSize points = onePixelAPoint.size().scaled(place->size(), Qt::KeepAspectRatio);
        EXPECT_EQ(place->pixmap().deviceIndependentSize().toSize(), points);
        ASSERT_EQ(shown.size(), points * scale);

        const QImage source = LoadPicture(resource, scale);
        ASSERT_FALSE(source.isNull());
        EXPECT_EQ(source.size(), onePixelAPoint.size() * (scale > 1 ? 2 : 1));
        EXPECT_EQ(shown, source.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32));

        // What the screen shows in the picture's place: the picture's own pixels where they fit it exactly.
        if (Whole(scale)) {
            const QRect at =
                QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, points, place->contentsRect());
            const QImage grabbed = place->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(grabbed.copy(QRect(at.topLeft() * scale, shown.size())), shown);
        }
        if (scale == 1)
            continue;
        // Not the picture of 100 % enlarged, smoothly or pixel by pixel: sharper than either.
        const QImage atOne = onePixelAPoint.scaled(points, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const Qt::TransformationMode mode : {Qt::SmoothTransformation, Qt::FastTransformation}) {
            const QImage enlarged = atOne.scaled(shown.size(), Qt::IgnoreAspectRatio, mode);
            EXPECT_GT(MeanDifference(shown, enlarged), 1.0) << "mode " << mode;
            if (mode == Qt::SmoothTransformation) {
                EXPECT_GT(Sharpness(shown), 1.5 * Sharpness(enlarged));
            }
        }
    }
}

// The tick marks of one slider as drawn: for each tick, from left to right, the darkness it adds to the
// background below the groove.
std::vector<long> InkPerTick(const QImage& slider, int tickRows)
{
    const QImage image = slider.convertToFormat(QImage::Format_RGB32);
    const QRgb background = image.pixel(0, image.height() - 1);
    const auto darkness = [](QRgb colour) { return qRed(colour) + qGreen(colour) + qBlue(colour); };
    std::vector<long> ticks;
    bool inTick = false;
    for (int column = 0; column < image.width(); ++column) {
        long ink = 0;
        for (int row = image.height() - tickRows; row < image.height(); ++row)
            ink += darkness(background) - darkness(image.pixel(column, row));
        if (ink != 0 && !inTick)
            ticks.push_back(0);
        if (ink != 0)
            ticks.back() += ink;
        inTick = ink != 0;
    }
    return ticks;
}

TEST_F(ScaleTest, EveryTickOfASliderGetsTheSameInk)
{
    for (QWidget* const editor : {static_cast<QWidget*>(form2.get()), static_cast<QWidget*>(form3.get())}) {
        (void)Shown(editor);
        for (QSlider* const slider : editor->findChildren<QSlider*>()) {
            SCOPED_TRACE(slider->objectName().toStdString());
            const QImage drawn = slider->grab().toImage();
            // The marks take the lowest quarter of the slider, below its groove and handle.
            const std::vector<long> ticks = InkPerTick(drawn, drawn.height() / 4);
            const int range = slider->maximum() - slider->minimum();
            ASSERT_EQ(ticks.size(), std::size_t(range / slider->tickInterval() + 1));
            // The end marks are a point longer than those between them, which are all alike.
            const std::vector<long> between(ticks.begin() + 1, ticks.end() - 1);
            EXPECT_EQ(*std::min_element(between.begin(), between.end()),
                      *std::max_element(between.begin(), between.end()));
        }
    }
}

// At a whole scale the style draws the sliders itself; at a fractional one only the tick marks differ.
TEST_F(ScaleTest, SlidersAreTheStylesOwnButForTheTicks)
{
    const auto* const style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_TRUE(style);
    const std::unique_ptr<QStyle> own(QStyleFactory::create(style->baseStyle()->name()));
    ASSERT_TRUE(own);
    (void)Shown(form3.get());
    for (QSlider* const slider : form3->findChildren<QSlider*>()) {
        SCOPED_TRACE(slider->objectName().toStdString());
        const QImage drawn = slider->grab().toImage();
        slider->setStyle(own.get());
        const QImage byTheStyle = slider->grab().toImage();
        slider->setStyle(nullptr);
        if (Whole(Scale())) {
            EXPECT_EQ(drawn, byTheStyle);
            continue;
        }
        EXPECT_NE(drawn, byTheStyle);
        const QRect aboveTheTicks(0, 0, drawn.width(), drawn.height() * 3 / 4);
        EXPECT_EQ(drawn.copy(aboveTheTicks), byTheStyle.copy(aboveTheTicks));
    }
}

} // namespace
