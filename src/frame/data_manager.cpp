/*
 * Cuts a text into strings that outlive it.
 */
#include "frame/data_manager.h"

#include "engine/core/text_parsing.h"

namespace frame {

std::vector<std::string> DataManager::getStringVector(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces = engine::split(text, separator);
    // Only one piece goes: "a,," split at commas gives "a" and an empty string.
    if (pieces.back().empty()) pieces.pop_back();
    return {pieces.begin(), pieces.end()};
}

}  // namespace frame
