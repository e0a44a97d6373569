/*
 * Asks the server for the policy and turns the HTML of its answer into plain text. The request's
 * callback checks the answer and hands its body to background work, where policyIn reads and
 * converts it. A second callback stores the result in text_, which readers poll through the
 * getter. decodeNeiRong takes the same conversion without a request.
 */
#include "screens/policy/policy_manager.h"

#include <optional>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/text_parsing.h"
#include "engine/net/http_client.h"
#include "engine/render/background_work.h"
#include "frame/server_answer.h"

using namespace engine;
using frame::ServerAnswer;

namespace screens {
namespace {

constexpr const char* kRequestTag = "http_yinsizhengce";
constexpr std::string_view kEntityLetters = "#0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string withoutTags(std::string_view rest) {
    std::string text;
    for (;;) {
        const std::size_t open = rest.find('<');
        // With no '<' left, `open` is npos and this search finds nothing either, so one test
        // covers both that and an unclosed tag. "a<b>c" becomes "ac", while "a < b" stays whole.
        const std::size_t close = rest.find('>', open);
        if (close == rest.npos) return text.append(rest);
        text.append(rest.substr(0, open));
        rest.remove_prefix(close + 1);
    }
}

/// The length of the entity that the text starts with, or 0.
std::size_t entityLength(std::string_view text) {
    if (!text.starts_with('&')) return 0;
    const std::size_t end = text.find_first_not_of(kEntityLetters, 1);
    // For "&nbsp;" the search stops at 5, which gives a length of 6. A lone '&' and "&;" give 0
    // and stay as text.
    return end != text.npos && end > 1 && text[end] == ';' ? end + 1 : 0;
}

std::string withoutEntities(std::string_view rest) {
    std::string text;
    while (!rest.empty()) {
        const std::size_t entity = entityLength(rest);
        text += entity > 0 ? ' ' : rest.front();
        rest.remove_prefix(entity > 0 ? entity : 1);
    }
    return text;
}

std::string textOf(const std::string& html) {
    std::string text;
    // "a<br/>b</p>" is one paragraph of two lines and gives "a\nb\n".
    for (const std::string& paragraph : YinSiZhengCeManager::decodeNeiRongQie(html, "</p>")) {
        for (const std::string& line : YinSiZhengCeManager::decodeNeiRongQie(paragraph, "<br/>")) {
            text += YinSiZhengCeManager::decodeNeiRongQu(line) + '\n';
        }
    }
    return text;
}

/// The answer's policy as text, or nothing when it holds none.
std::optional<std::string> policyIn(const std::string& body) {
    const auto html = ServerAnswer::text(ServerAnswer(body).data(), "p_content");
    if (!html) return std::nullopt;
    logDebug("http yinsizhengce neirong:%s", html->c_str());
    return textOf(*html);
}

}  // namespace

void YinSiZhengCeManager::addYinSiHttp() {
    HttpClient& http = director().http();
    http.get(http.serverAddress() + "/port/api/protocal?p_type=1", kRequestTag,
             [this](HttpResponse response) { onResponseCallback(std::move(response)); });
}

void YinSiZhengCeManager::onResponseCallback(HttpResponse response) {
    // A failure stores nothing, so the text stays empty and the policy dialog asks again.
    if (!response.succeeded) return logDebug("http fail: %s", response.error.c_str());
    if (response.tag != kRequestTag) return;
    // A long answer would stall the game while it is read.
    director().background().run<std::optional<std::string>>(
        [body = std::move(response.body)] { return policyIn(body); },
        [this](std::optional<std::string> text) {
            // An answer without a policy leaves the stored text alone.
            if (text) setYinSiNeiRong(std::move(*text));
        });
}

void YinSiZhengCeManager::decodeNeiRong(const std::string& html) {
    setYinSiNeiRong(textOf(html));
}

std::vector<std::string> YinSiZhengCeManager::decodeNeiRongQie(const std::string& text,
                                                               const std::string& separator) {
    std::vector<std::string_view> pieces = split(text, separator);
    // Text that ends in a separator would otherwise gain a blank line. An only piece is kept, so
    // an empty paragraph still makes its line.
    if (pieces.size() > 1 && pieces.back().empty()) pieces.pop_back();
    // The views point into `text`, so they are copied to outlive it.
    return {pieces.begin(), pieces.end()};
}

std::string YinSiZhengCeManager::decodeNeiRongQu(const std::string& line) {
    return withoutEntities(withoutTags(line));
}

}  // namespace screens
