#pragma once

#include "Message.h"

#include <QString>

// A message of the settings core in the user's language: each part of it translated from its English
// wording (the context "Message" of translations/), the arguments put in as they stand. In English it is
// the core's own English text.
[[nodiscard]] QString Translated(const TMessage& message);
