#include "frame/server_answer.h"

using rapidjson::Value;

namespace frame {

// The iterative parser keeps deep nesting off the stack. After an error the document stays null.
ServerAnswer::ServerAnswer(std::string_view body) {
    document_.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
}

const Value& ServerAnswer::member(const Value& object, const char* name) {
    static const Value missing;
    if (!object.IsObject()) return missing;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? missing : found->value;
}

std::optional<std::string> ServerAnswer::text(const Value& object, const char* name) {
    const Value& value = member(object, name);
    if (!value.IsString()) return std::nullopt;
    return std::string(value.GetString(), value.GetStringLength());
}

std::optional<int> ServerAnswer::number(const Value& object, const char* name) {
    const Value& value = member(object, name);
    return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt;
}

}  // namespace frame
