#include "platform/store/json_parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

namespace engine {

using Json = nlohmann::json;

namespace {

// A problem the parse callback found, with the path of the value it concerns.
struct RefusedJson {
  std::string where;
  std::string what;
};

// Follows the parse to know where it is, so that a refusal can name the field, and checks the
// keys of each object as they come.
class ParseTracker {
 public:
  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        if (depth >= kMaxJsonDepth) {
          throw RefusedJson{Where(), fmt::format("nested deeper than {} levels", kMaxJsonDepth)};
        }
        open_.push_back({event == Json::parse_event_t::array_start, {}, 0, {}});
        break;
      case Json::parse_event_t::key: {
        Open& object = open_.back();
        object.key = parsed.get<std::string>();
        if (!object.keys.insert(object.key).second) {
          throw RefusedJson{Where(), "this key appears twice in one object"};
        }
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        open_.pop_back();
        ValueDone();
        break;
      case Json::parse_event_t::value:
        ValueDone();
        break;
    }
    return true;
  }

  // The path of the value being parsed: "levels[3].price".
  std::string Where() const {
    std::string path;
    for (const Open& open : open_) {
      if (open.array) {
        path += fmt::format("[{}]", open.index);
      } else if (!open.keys.empty()) {  // an object before its first key adds nothing
        if (!path.empty()) path += '.';
        path += open.key;
      }
    }
    return path;
  }

 private:
  struct Open {
    bool array = false;
    std::string key;             // an object's current key
    std::size_t index = 0;       // an array's current element
    std::set<std::string> keys;  // an object's keys so far
  };

  void ValueDone() {
    if (!open_.empty() && open_.back().array) ++open_.back().index;
  }

  std::vector<Open> open_;
};

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string WithoutTag(const Json::exception& error) {
  std::string text = error.what();
  const std::size_t tag = text.find("] ");
  return tag == std::string::npos ? text : text.substr(tag + 2);
}

std::string Clipped(std::string text) {
  constexpr std::size_t kLongest = 40;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

std::string FieldError(const std::string& file, const std::string& where, std::string_view what) {
  return Printable(fmt::format("{}: {}: {}", file, where.empty() ? "(top level)" : where, what));
}

}  // namespace

Result<JsonDocument> ParseJson(std::string_view text, std::string file) {
  using Out = Result<JsonDocument>;
  // The parser takes a NUL byte for the end of the text: whatever follows would be dropped
  // unread, and a text file never holds one.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    const std::string_view before = text.substr(0, nul);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t column = nul - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return Out::Fail(
        fmt::format("{}: invalid JSON: a NUL byte at line {}, column {}; a text file holds none",
                    Printable(file), line, column));
  }
  ParseTracker tracker;
  try {
    Json value = Json::parse(text.begin(), text.end(), std::ref(tracker));
    return Out::Ok(JsonDocument{std::move(file), std::move(value)});
  } catch (const RefusedJson& refused) {
    return Out::Fail(FieldError(file, refused.where, refused.what));
  } catch (const Json::out_of_range& error) {
    // Number overflow: "number overflow parsing '1e400'".
    const std::string message = WithoutTag(error);
    const std::size_t quote = message.find('\'');
    const std::string number = quote == std::string::npos
                                   ? message
                                   : message.substr(quote + 1, message.size() - quote - 2);
    return Out::Fail(FieldError(
        file, tracker.Where(), fmt::format("the number {} is too large to hold", Clipped(number))));
  } catch (const Json::exception& error) {
    return Out::Fail(Printable(fmt::format("{}: invalid JSON: {}", file, WithoutTag(error))));
  }
}

}  // namespace engine
