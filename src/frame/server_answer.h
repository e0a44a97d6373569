#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

namespace frame {

/// A JSON answer of the game's server. Nothing in it is trusted: what has another type reads as missing.
class ServerAnswer final {
public:
    explicit ServerAnswer(std::string_view body);

    /// The member "data", which holds what was asked for; a null value when there is none.
    const rapidjson::Value& data() const { return member(document_, "data"); }

    static const rapidjson::Value& member(const rapidjson::Value& object, const char* name);
    static std::optional<std::string> text(const rapidjson::Value& object, const char* name);
    static std::optional<int> number(const rapidjson::Value& object, const char* name);

private:
    rapidjson::Document document_;
};

}  // namespace frame
