// The JSON reader: any bytes, parsed as a game file and read through engine::JsonReader in every
// way a loader reads (every field, every element, every value as every type). Errors must be
// DataErrors naming the file; nothing may crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json_mutator.h"
#include "platform/store/json_parse.h"
#include "platform/store/json_reader.h"

namespace {

constexpr const char* kFile = "fuzz.json";

void ExpectNamed(const engine::DataError& error) {
  if (std::string_view(error.what()).rfind(std::string(kFile) + ": ", 0) != 0) std::abort();
}

template <class T>
void TryAs(const engine::JsonReader& reader) {
  try {
    reader.As<T>();
  } catch (const engine::DataError& error) {
    ExpectNamed(error);
  }
}

void Walk(const engine::JsonReader& reader) {
  const nlohmann::json& value = reader.json();
  if (value.is_object()) {
    for (const auto& [name, child] : reader.Members()) {
      if (!reader.Has(name)) std::abort();
      Walk(reader.Field(name));
    }
    // A field that is not there is named as missing.
    constexpr const char* kAbsent = "a field no file has";
    if (!reader.Has(kAbsent)) {
      try {
        reader.Field(kAbsent);
        std::abort();
      } catch (const engine::DataError& error) {
        ExpectNamed(error);
      }
    }
  } else if (value.is_array()) {
    for (const engine::JsonReader& element : reader.Elements()) Walk(element);
  }
  TryAs<int>(reader);
  TryAs<std::int64_t>(reader);
  TryAs<float>(reader);
  TryAs<double>(reader);
  TryAs<bool>(reader);
  TryAs<std::string>(reader);
  try {
    reader.Fail("checked");
  } catch (const engine::DataError& error) {
    ExpectNamed(error);
  }
}

}  // namespace

VANTREL_JSON_MUTATOR(0)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::Result<engine::JsonDocument> document = engine::ParseJson(text, kFile);
  if (!document) {
    if (document.error().rfind(std::string(kFile) + ": ", 0) != 0) std::abort();
    return 0;
  }
  Walk(document.value().Reader());
  return 0;
}
