#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frame {

enum class LANGUAGE_TYPE {
    /// Whatever the host says that the device speaks.
    Device,
    Chinese,
    English,
    Arabic,
    Portuguese,
    Spanish,
    Vietnamese,
    Indonesian,
    Russian,
    French,
    Korean,
    Japanese,
    Thai,
    German
};

/// One of the game's languages, by its names.
struct LanguageNames {
    LANGUAGE_TYPE type;
    /// As in a locale; text is shaped and broken by it.
    std::string_view code;
    std::string_view word;

    std::string tableFile() const { return "language/language_" + std::string(word) + ".xml"; }
};

inline constexpr LanguageNames kLanguages[] = {
    {LANGUAGE_TYPE::Chinese, "zh", "zhongwen"},   {LANGUAGE_TYPE::English, "en", "yingyu"},
    {LANGUAGE_TYPE::Arabic, "ar", "alaboyu"},     {LANGUAGE_TYPE::Portuguese, "pt", "putaoyayu"},
    {LANGUAGE_TYPE::Spanish, "es", "xibanyayu"},  {LANGUAGE_TYPE::Vietnamese, "vi", "yuenanyu"},
    {LANGUAGE_TYPE::Indonesian, "id", "yinniyu"}, {LANGUAGE_TYPE::Russian, "ru", "eyu"},
    {LANGUAGE_TYPE::French, "fr", "fayu"},        {LANGUAGE_TYPE::Korean, "ko", "hanyu"},
    {LANGUAGE_TYPE::Japanese, "ja", "riyu"},      {LANGUAGE_TYPE::Thai, "th", "taiyu"},
    {LANGUAGE_TYPE::German, "de", "deyu"}};

/// The language of that number; nothing for 0 and for every number that names none of the thirteen.
constexpr std::optional<LANGUAGE_TYPE> languageNumbered(int number) {
    for (const LanguageNames& language : kLanguages) {
        if (static_cast<int>(language.type) == number) return language.type;
    }
    return std::nullopt;
}

/// A number that is none of the thirteen has no word, and so no table.
constexpr LanguageNames namesOf(LANGUAGE_TYPE type) {
    for (const LanguageNames& language : kLanguages) {
        if (language.type == type) return language;
    }
    return {type, "en", ""};
}

constexpr std::optional<LanguageNames> languageWithCode(std::string_view code) {
    for (const LanguageNames& language : kLanguages) {
        if (language.code == code) return language;
    }
    return std::nullopt;
}

}  // namespace frame
