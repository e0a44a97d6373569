/*
 * Parses a JSON body once and then looks up its members by name and type. Numbers are settled
 * during parsing, so a lookup only has to ask whether a value is an int. Absent members read as
 * null, which lets lookups be chained without checks between them.
 */
#include "frame/server_answer.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>

#include <charconv>

using rapidjson::Value;

namespace frame {
namespace {

// The iterative parser keeps deep nesting off the stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

/// Takes integers and reads other numbers as null: RapidJSON's own conversion overflows on extreme exponents.
struct IntegerDocument final : rapidjson::Document {
    // "12" becomes 12. "1.5" and "1e3" stop before their end and "3000000000" does not fit an int,
    // so these become null. Either way the parse goes on.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
        int number = 0;
        const auto [end, error] = std::from_chars(digits, digits + length, number);
        return error == std::errc() && end == digits + length ? Int(number) : Null();
    }
};

}  // namespace

// After an error the document stays null.
ServerAnswer::ServerAnswer(std::string_view body) {
    // Takes a length, since a string view need not end in a zero.
    rapidjson::MemoryStream bytes(body.data(), body.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
    IntegerDocument parsed;
    // The reader must be given `parsed` itself: handler calls are bound at compile time, and the
    // plain document in the parameter would bypass `RawNumber`.
    auto parse = [&](rapidjson::Document&) {
        return !rapidjson::Reader().Parse<kParseFlags>(input, parsed).IsError();
    };
    // The swap moves the allocator along with the values, so they outlive `parsed`.
    document_.Swap(parsed.Populate(parse));
}

const Value& ServerAnswer::member(const Value& object, const char* name) {
    // One shared null, so that the returned reference stays valid.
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
