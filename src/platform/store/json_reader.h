#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/number_ranges.h"
#include "platform/store/result.h"

namespace engine {

// Content of a data file that does not have the expected shape. The message reads
// "<file>: <field path>: <what is wrong>", e.g.
// "assets/data/upgrades.json: SizeData_SO.levels[3].price: expected a number, got a string".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// text with its control characters (a NUL among them) written as \u00XX escapes, so that a
// message holding a key or a value from a file prints whole. Other bytes are kept as they are.
std::string Printable(std::string_view text);

// Checked, typed access to one value inside a loaded JSON file. Every data loader reads through
// it so that every bad field is reported the same way. Errors are thrown as DataError; use
// ReadDocument to turn them into a Result. The reader points into the json it was given, which
// must outlive it. A reader knows its place as a link to its parent's place, and spells out the
// path only when an error names it: reading a deeply nested file costs no more per value than
// reading a flat one.
class JsonReader {
 public:
  JsonReader(const nlohmann::json& value, std::string file);

  // This reader, and every reader it hands out, checks each number it reads against its
  // field's range in ranges, which must outlive them: a number outside is refused with its
  // range, a number whose field the table does not know is refused too.
  JsonReader WithRanges(const NumberRanges& ranges) const;

  // Reads this value itself as int, std::int64_t, float, double, bool or std::string.
  template <class T>
  T As() const;

  // A field of this object, which must be present and of type T.
  template <class T>
  T Get(std::string_view field) const {
    return Field(field).As<T>();
  }
  // A field of this object, or fallback when it is absent. A field that is present with the
  // wrong type is still an error: a typo in the value must not silently become the default.
  template <class T>
  T Get(std::string_view field, T fallback) const {
    return Has(field) ? Field(field).As<T>() : std::move(fallback);
  }
  // The elements of an array field, each read as T.
  template <class T>
  std::vector<T> GetArray(std::string_view field) const {
    std::vector<T> values;
    for (const JsonReader& element : Array(field)) values.push_back(element.As<T>());
    return values;
  }

  bool Has(std::string_view field) const;
  // A field that must be present (any type).
  JsonReader Field(std::string_view field) const;
  // A field that must be an object.
  JsonReader Object(std::string_view field) const;
  // A field that must be an array: one reader per element.
  std::vector<JsonReader> Array(std::string_view field) const;
  // This value's elements; it must be an array.
  std::vector<JsonReader> Elements() const;
  // This object's fields, by name in sorted order.
  std::vector<std::pair<std::string, JsonReader>> Members() const;

  // Reports a broken rule about this value (a bad size, a value out of range) in the same form
  // as the type errors.
  [[noreturn]] void Fail(std::string_view message) const;

  const nlohmann::json& json() const { return *value_; }
  const std::string& file() const { return *file_; }
  // Where this value sits in the file, "SizeData_SO.levels[3]"; empty at the top level.
  std::string path() const;

 private:
  // One step from the parent's place: a field name, or an index when the parent is an array.
  struct Place {
    static constexpr std::size_t kField = static_cast<std::size_t>(-1);
    std::shared_ptr<const Place> parent;
    std::string field;
    std::size_t index = kField;  // kField: a field of an object
  };

  JsonReader(const nlohmann::json& value, std::shared_ptr<const std::string> file,
             std::shared_ptr<const Place> place, const NumberRanges* ranges);
  const nlohmann::json::object_t& RequireObject() const;
  JsonReader FieldChild(const nlohmann::json& value, std::string_view field) const;
  // Fails unless v lies in this field's range; nothing without a table.
  void CheckRange(double v) const;

  const nlohmann::json* value_;
  std::shared_ptr<const std::string> file_;
  std::shared_ptr<const Place> place_;  // empty at the top level
  const NumberRanges* ranges_ = nullptr;
};

template <>
int JsonReader::As<int>() const;
template <>
std::int64_t JsonReader::As<std::int64_t>() const;
template <>
float JsonReader::As<float>() const;
template <>
double JsonReader::As<double>() const;
template <>
bool JsonReader::As<bool>() const;
template <>
std::string JsonReader::As<std::string>() const;

// A JSON file as loaded by the resource store.
struct JsonDocument {
  std::string file;  // the file it came from, as error messages name it
  nlohmann::json value;

  JsonReader Reader() const { return JsonReader(value, file); }
};

// Runs read(const JsonReader&) -> T over a loaded document. A load error or a DataError thrown
// while reading becomes the result's error, so a loader is one call:
//   auto table = ReadDocument<UpgradeTable>(store.LoadData("upgrades"), ReadUpgradeTable);
template <class T, class Read>
Result<T> ReadDocument(const Result<JsonDocument>& document, Read&& read) {
  if (!document) return Result<T>::Fail(document.error());
  try {
    return Result<T>::Ok(std::forward<Read>(read)(document.value().Reader()));
  } catch (const DataError& error) {
    return Result<T>::Fail(error.what());
  }
}

}  // namespace engine
