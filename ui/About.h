#pragma once

#include <QString>

// What "About Parvenix" says: the program, its version, and the licences it and its libraries come under.
[[nodiscard]] QString AboutText();
