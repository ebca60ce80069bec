/*
 * Turns values of a parsed JSON file into checked C++ values, and throws a DataError naming the
 * file and place when one does not fit. Field, Elements and the calls built on them hand out child
 * readers that borrow the JSON and share the file name, the chain of places and the optional range
 * table. As checks the type first, and for numbers then consults CheckRange. The chain of places
 * becomes text only for an error, a call to path, or a lookup in the range table.
 */
#include "platform/store/json_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace engine {

using Json = nlohmann::json;

namespace {

std::string Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unreadable value";
  }
}

// Integers may be written as 3 or 3.0 (editors export both); 3.5 is not an integer.
template <class Int>
Int ReadInteger(const JsonReader& reader) {
  const Json& value = reader.json();
  if (!value.is_number()) reader.Fail("expected an integer, got " + Describe(value));
  constexpr auto lo = std::numeric_limits<Int>::min();
  constexpr auto hi = std::numeric_limits<Int>::max();
  // The unsigned case must come first: nlohmann's is_number_integer is true for unsigned values
  // too, and one above the int64 maximum would turn negative if read as int64.
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(hi)) {
      reader.Fail(fmt::format("{} is out of range [{}, {}]", v, lo, hi));
    }
    return static_cast<Int>(v);
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < lo || v > hi) reader.Fail(fmt::format("{} is out of range [{}, {}]", v, lo, hi));
    return static_cast<Int>(v);
  }
  const double v = value.get<double>();
  if (std::trunc(v) != v) reader.Fail(fmt::format("expected an integer, got {}", v));
  // Compare in double against -lo = 2^N, which is exact (hi = 2^N - 1 may not be).
  if (v < static_cast<double>(lo) || v >= -static_cast<double>(lo)) {
    reader.Fail(fmt::format("{} is out of range [{}, {}]", v, lo, hi));
  }
  return static_cast<Int>(v);
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += fmt::format("\\u{:04x}", byte);
    } else {
      out += c;
    }
  }
  return out;
}

JsonReader::JsonReader(const Json& value, std::string file)
    : value_(&value), file_(std::make_shared<const std::string>(std::move(file))) {}

JsonReader::JsonReader(const Json& value, std::shared_ptr<const std::string> file,
                       std::shared_ptr<const Place> place, const NumberRanges* ranges)
    : value_(&value), file_(std::move(file)), place_(std::move(place)), ranges_(ranges) {}

// Only the copy and the readers made from it check ranges; this reader stays as it was.
JsonReader JsonReader::WithRanges(const NumberRanges& ranges) const {
  JsonReader reader = *this;
  reader.ranges_ = &ranges;
  return reader;
}

void JsonReader::CheckRange(double v) const {
  if (!ranges_) return;
  // The field with its indices left out, straight from the places: cheaper than the path.
  std::vector<const Place*> steps;
  // The links run from child to parent, so the steps are gathered leaf first and walked backwards:
  // price, 3, levels becomes "levels[].price".
  for (const Place* step = place_.get(); step; step = step->parent.get()) steps.push_back(step);
  std::string field;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if ((*it)->index != Place::kField) {
      field += "[]";
    } else {
      if (!field.empty()) field += '.';
      field += (*it)->field;
    }
  }
  const NumberRange* range = ranges_->Find(field);
  if (!range) {
    Fail(fmt::format("a number the game does not read here (no range for it in the table of {})",
                     ranges_->file()));
  }
  // Written as a negated "inside" test so that a NaN, which compares false with everything, is
  // refused as well.
  if (!(v >= range->min && v <= range->max)) {
    Fail(fmt::format("{} is out of range [{}, {}]", v, range->min, range->max));
  }
}

std::string JsonReader::path() const {
  std::vector<const Place*> steps;
  for (const Place* step = place_.get(); step; step = step->parent.get()) steps.push_back(step);
  std::string path;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    const Place& step = **it;
    if (step.index == Place::kField) {
      if (!path.empty()) path += '.';
      path += step.field;
    } else {
      path += fmt::format("[{}]", step.index);
    }
  }
  return path;
}

// Never returns, which is why callers go on without an else once their check has passed.
void JsonReader::Fail(std::string_view message) const {
  const std::string where = path();
  throw DataError(
      Printable(fmt::format("{}: {}: {}", *file_, where.empty() ? "(top level)" : where, message)));
}

JsonReader JsonReader::FieldChild(const Json& value, std::string_view field) const {
  // The child shares ownership of its parent's place, so its path stays valid after the parent
  // reader is gone.
  return JsonReader(value, file_,
                    std::make_shared<const Place>(Place{place_, std::string(field), Place::kField}),
                    ranges_);
}

const Json::object_t& JsonReader::RequireObject() const {
  if (!value_->is_object()) Fail("expected an object, got " + Describe(*value_));
  return value_->get_ref<const Json::object_t&>();
}

bool JsonReader::Has(std::string_view field) const {
  const auto& object = RequireObject();
  return object.find(std::string(field)) != object.end();
}

JsonReader JsonReader::Field(std::string_view field) const {
  const auto& object = RequireObject();
  const auto it = object.find(std::string(field));
  // This child exists only to put the missing field's name into the error path; the value it is
  // given is this object and is not read.
  if (it == object.end()) FieldChild(*value_, field).Fail("missing required field");
  return FieldChild(it->second, field);
}

JsonReader JsonReader::Object(std::string_view field) const {
  JsonReader child = Field(field);
  // Called for its check alone, so a wrong type is reported here and not at the first field read.
  child.RequireObject();
  return child;
}

std::vector<JsonReader> JsonReader::Array(std::string_view field) const {
  return Field(field).Elements();
}

std::vector<JsonReader> JsonReader::Elements() const {
  if (!value_->is_array()) Fail("expected an array, got " + Describe(*value_));
  std::vector<JsonReader> elements;
  elements.reserve(value_->size());
  for (std::size_t i = 0; i < value_->size(); ++i) {
    // Elements carry an index and an empty field name; an empty array simply yields no readers.
    elements.push_back(JsonReader((*value_)[i], file_,
                                  std::make_shared<const Place>(Place{place_, {}, i}), ranges_));
  }
  return elements;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
  std::vector<std::pair<std::string, JsonReader>> members;
  for (const auto& [name, value] : RequireObject()) {
    members.emplace_back(name, FieldChild(value, name));
  }
  return members;
}

template <>
int JsonReader::As<int>() const {
  const int v = ReadInteger<int>(*this);
  CheckRange(v);
  return v;
}

template <>
std::int64_t JsonReader::As<std::int64_t>() const {
  const std::int64_t v = ReadInteger<std::int64_t>(*this);
  CheckRange(static_cast<double>(v));
  return v;
}

template <>
double JsonReader::As<double>() const {
  if (!value_->is_number()) Fail("expected a number, got " + Describe(*value_));
  const double v = value_->get<double>();
  CheckRange(v);
  return v;
}

template <>
float JsonReader::As<float>() const {
  // Reading through double applies the range check to the value before it is narrowed, and applies
  // it once.
  const double v = As<double>();
  // Needed even without a range table: 1e39 is an ordinary double but lies beyond the largest
  // float, about 3.4e38.
  if (std::abs(v) > std::numeric_limits<float>::max()) {
    Fail(fmt::format("{} is too large for a float", v));
  }
  return static_cast<float>(v);
}

template <>
bool JsonReader::As<bool>() const {
  // Numbers are not converted, so 0 or 1 in place of false or true is an error.
  if (!value_->is_boolean()) Fail("expected true or false, got " + Describe(*value_));
  return value_->get<bool>();
}

template <>
std::string JsonReader::As<std::string>() const {
  if (!value_->is_string()) Fail("expected a string, got " + Describe(*value_));
  return value_->get<std::string>();
}

}  // namespace engine
