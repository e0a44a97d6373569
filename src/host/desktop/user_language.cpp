#include "host/desktop/user_language.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace host {
namespace {

using frame::LANGUAGE_TYPE;
using enum LANGUAGE_TYPE;

constexpr std::pair<std::string_view, LANGUAGE_TYPE> kLanguageCodes[] = {
    {"zh", Chinese},    {"en", English},    {"ar", Arabic},  {"pt", Portuguese}, {"es", Spanish},
    {"vi", Vietnamese}, {"id", Indonesian}, {"ru", Russian}, {"fr", French},     {"ko", Korean},
    {"ja", Japanese},   {"th", Thai},       {"de", German},
};

/// "pt" of "pt_BR.UTF-8".
std::string_view codeOf(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_-.@"));
}

std::optional<LANGUAGE_TYPE> languageOf(std::string_view locale) {
    for (const auto& [code, language] : kLanguageCodes) {
        if (code == codeOf(locale)) return language;
    }
    return std::nullopt;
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
    std::istringstream candidates(std::string(wishes ? wishes : "") + ':' + locale);
    for (std::string candidate; std::getline(candidates, candidate, ':');) {
        if (const auto language = languageOf(candidate)) return *language;
    }
    return English;
}

}  // namespace host
