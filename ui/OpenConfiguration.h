#pragma once

#include "DeviceSettings.h"

#include <QString>
#include <optional>

class QMimeData;
class QWidget;

// Opens the pair in `folder` for an editor that holds `current`: the settings it states. A refusal is
// shown in the error box, naming the file, the line and what is wrong, and gives nothing; the card is
// only read.
[[nodiscard]] std::optional<TDeviceSettings> OpenConfiguration(QWidget* editor, const QString& folder,
                                                               const TDeviceSettings& current);

// The folder a drop names: a folder itself, or the folder of a dropped "Mode.txt" or "Driver type.txt";
// an empty text for anything else.
[[nodiscard]] QString DroppedFolder(const QMimeData* data);
