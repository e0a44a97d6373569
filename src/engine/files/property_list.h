#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The plain values of a dictionary of an XML property list, each as text.
using Dictionary = std::map<std::string, std::string, std::less<>>;

/// Reads an asset whose root is a dictionary. A missing or malformed one logs one warning with its path.
std::optional<Dictionary> readDictionary(const std::string& file);
/// Reads an asset whose root is an array of dictionaries. A missing or malformed one logs one warning with
/// its path and gives an empty array.
std::vector<Dictionary> readDictionaries(const std::string& file);

}  // namespace engine
