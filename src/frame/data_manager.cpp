#include "frame/data_manager.h"

namespace frame {

std::vector<std::string> DataManager::getStringVector(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    if (!text.empty()) pieces.emplace_back(text);
    return pieces;
}

}  // namespace frame
