#include "host/desktop/user_language.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/text_parsing.h"

namespace host {
namespace {

using frame::LANGUAGE_TYPE;
using enum LANGUAGE_TYPE;

/// "pt" of "pt_BR.UTF-8".
std::string_view codeOf(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_-.@"));
}

std::string messageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

}  // namespace

LANGUAGE_TYPE userLanguage() {
    const std::string locale = messageLocale();
    if (codeOf(locale) == "C" || locale == "POSIX") return English;

    // As in other programs, the list in LANGUAGE goes before any locale but the plain one.
    const char* wishes = std::getenv("LANGUAGE");
    const std::string candidates = std::string(wishes ? wishes : "") + ':' + locale;
    for (const std::string_view candidate : engine::split(candidates, ":")) {
        if (const auto language = frame::languageWithCode(codeOf(candidate))) return language->type;
    }
    return English;
}

}  // namespace host
