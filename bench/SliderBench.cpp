// One slider event in the Velmo editor — its handler, the pair rules, the labels and the other slider
// moved — against a bare slider whose valueChanged only writes a label. Both windows are shown on the
// offscreen platform; painting is not part of the event and does not happen inside the loop.

#include "Application.h"
#include "BenchReport.h"
#include "Card.h"
#include "Unit2.h"

#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Sets the slider to 0 and 1024 in turn; each time the port's start follows (off at 0, back on at 1).
void MoveInTurn(benchmark::State& state, QSlider* slider, QSlider* follower)
{
    slider->setSliderPosition(0);
    const bool followed = !follower || follower->value() == 0;
    slider->setSliderPosition(1024);
    if (!followed || (follower && follower->value() != 1)) {
        state.SkipWithError("the other slider did not follow");
        return;
    }
    int position = 0;
    for (auto _ : state) {
        slider->setSliderPosition(position);
        position ^= 1024;
    }
    slider->setSliderPosition(1024);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);

    TCard card;
    TForm2 editor(card);
    editor.show();
    QSlider* const end = editor.findChild<QSlider*>(QStringLiteral("TrackBar4"));
    QSlider* const start = editor.findChild<QSlider*>(QStringLiteral("TrackBar3"));
    if (!end || !start) {
        std::fprintf(stderr, "the Velmo editor has no TrackBar3 and TrackBar4\n");
        return 1;
    }

    QWidget bare;
    auto* layout = new QVBoxLayout(&bare);
    auto* label = new QLabel(QStringLiteral("PORT D End = 1024"), &bare);
    auto* slider = new QSlider(Qt::Horizontal, &bare);
    slider->setRange(0, 2048);
    slider->setValue(1024);
    layout->addWidget(label);
    layout->addWidget(slider);
    QObject::connect(slider, &QSlider::valueChanged, label,
                     [label](int value) { label->setText(QStringLiteral("PORT D End = %1").arg(value)); });
    bare.show();
    QCoreApplication::processEvents();

    RegisterFigure("slider.program", [&](benchmark::State& state) { MoveInTurn(state, end, start); });
    RegisterFigure("slider.reference", [&](benchmark::State& state) { MoveInTurn(state, slider, nullptr); });
    return RunFigures(argc, argv);
}
