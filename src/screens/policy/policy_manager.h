#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace engine {
struct HttpResponse;
}

namespace screens {

/// Fetches the privacy policy from the server and holds it, as plain text, for the run.
class YinSiZhengCeManager final : public engine::Singleton<YinSiZhengCeManager> {
public:
    /// Empty until the first good answer.
    const std::string& getYinSiNeiRong() const { return text_; }
    void setYinSiNeiRong(std::string text) { text_ = std::move(text); }

    /// Every call sends a request.
    void addYinSiHttp();
    /// An answer's text is stored in a later step, as it is read off the main thread.
    void onResponseCallback(engine::HttpResponse response);

    /// Stores the HTML as text, with a line for each paragraph and line break.
    void decodeNeiRong(const std::string& html);
    /// The pieces between the separators, without an empty last one unless that is the only one.
    static std::vector<std::string> decodeNeiRongQie(const std::string& text, const std::string& separator);
    /// Drops a line's tags and turns each of its entities into a space.
    static std::string decodeNeiRongQu(const std::string& line);

private:
    std::string text_;
};

}  // namespace screens
