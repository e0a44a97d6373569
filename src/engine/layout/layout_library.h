#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace engine {

struct LayoutDocument;

/// Reads each layout file once, and knows where the words of layouts come from.
class LayoutLibrary final : public Singleton<LayoutLibrary> {
public:
    using Document = std::shared_ptr<const LayoutDocument>;

    /// A missing or malformed file logs one warning and gives null.
    Document get(const std::string& file);
    static Document parse(std::string_view text, const std::string& origin);
    void purge() { documents_.clear(); }

    std::function<std::string(const std::string& key)> textSource;

private:
    std::map<std::string, Document> documents_;
};

}  // namespace engine
