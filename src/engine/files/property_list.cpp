/*
 * Turns XML property lists into maps of text. Both readers load the file into a pugixml document
 * of their own, pick the root value of the kind they want and copy its plain entries out. Nodes
 * are only handles into that document, so it has to outlive them; the returned dictionaries hold
 * their own strings.
 */
#include "engine/files/property_list.h"

#include <pugixml.hpp>
#include <string_view>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/files/asset_paths.h"

namespace engine {
namespace {

/// The list's root value if it is of the wanted kind; otherwise a null node, and one warning is logged.
pugi::xml_node loadRoot(pugi::xml_document& document, const std::string& file, const char* kind) {
    const auto bytes = director().assets().read(file);
    if (!bytes) return {};
    // The extra flag keeps text made only of blanks when it is an element's sole content. Blanks
    // between elements are still dropped, so the sibling after a key is its value and not the
    // indentation.
    const auto parsed = document.load_buffer(bytes->data(), bytes->size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        logWarning("Malformed property list: %s (%s)", file.c_str(), parsed.description());
        return {};
    }
    const pugi::xml_node root = document.child("plist").child(kind);
    if (!root) logWarning("Malformed property list: %s (its root is no %s)", file.c_str(), kind);
    return root;
}

Dictionary toDictionary(pugi::xml_node element) {
    Dictionary dictionary;
    for (const pugi::xml_node key : element.children("key")) {
        const pugi::xml_node value = key.next_sibling();
        const std::string_view kind = value.name();
        // A boolean has no content: its element name is the value. Nested dictionaries and arrays
        // are left out, and a repeated key keeps its last plain value.
        if (kind == "true" || kind == "false") {
            dictionary[key.child_value()] = kind;
        } else if (kind == "string" || kind == "integer" || kind == "real") {
            dictionary[key.child_value()] = value.child_value();
        }
    }
    return dictionary;
}

}  // namespace

std::optional<Dictionary> readDictionary(const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_node root = loadRoot(document, file, "dict");
    if (!root) return std::nullopt;
    return toDictionary(root);
}

std::vector<Dictionary> readDictionaries(const std::string& file) {
    pugi::xml_document document;
    std::vector<Dictionary> dictionaries;
    for (const pugi::xml_node element : loadRoot(document, file, "array").children("dict")) {
        dictionaries.push_back(toDictionary(element));
    }
    return dictionaries;
}

}  // namespace engine
