#pragma once

#include <map>
#include <string>

#include "engine/core/singleton.h"
#include "frame/languages.h"

namespace frame {

/// Knows the game's language and looks texts up in it, for code and for layouts.
class LanguageManager final : public engine::Singleton<LanguageManager> {
public:
    LanguageManager();

    LANGUAGE_TYPE getCurrentLanguage() const { return language_; }
    /// Loads the language's table and stores the choice; a number that names no language changes nothing.
    /// `Device` asks the host, and changes nothing when it has no usable answer, except that a game without a
    /// language yet then plays in English.
    void setCurrentLanguage(LANGUAGE_TYPE language);
    void readLanguage();

    /// Empty for a key that the table lacks.
    std::string getInfo(const std::string& id) const;

private:
    void askTheDevice();

    LANGUAGE_TYPE language_ = LANGUAGE_TYPE::Chinese;
    bool hasTable_ = false;
    std::map<std::string, std::string> texts_;
};

}  // namespace frame
