#pragma once

#include <QString>

// The folder dialog with this prompt, opening at `remembered` (forgotten first where it is no longer a
// folder) and never setting it: the caller decides whether the choice is remembered. An empty text when
// cancelled.
[[nodiscard]] QString AskForFolderWithoutRemembering(const QString& prompt, QString& remembered);
