#pragma once

#include "frame/languages.h"

namespace host {

/// The language that the environment's locale asks for; English when the game does not speak it.
frame::LANGUAGE_TYPE userLanguage();

}  // namespace host
