#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The values one numeric field of a data file may take, both ends included. The field is named
// by its path in the file with the array indices left out ("levels[].price"); "*" stands for
// any one key ("props.*[].size[]") and a leading "**." for any objects and arrays before the
// rest ("**.position[]": a position at any depth).
struct NumberRange {
  std::string_view field;
  double min = 0.0;
  double max = 0.0;
};

// The ranges of every number one file holds. A JsonReader given them (JsonReader::WithRanges)
// checks each number it reads against its field's range, and refuses a number whose field has
// none: every number a reader takes is bounded, and one cannot be forgotten.
class NumberRanges {
 public:
  // file names the kind of file in messages about the table itself ("data/obstacles.json").
  NumberRanges(std::string file, std::vector<NumberRange> ranges);
  NumberRanges(NumberRanges&& other) noexcept;

  // The range of the field at path, as JsonReader::path() spells it ("levels[3].price"), or
  // with its indices left out ("levels[].price"); nullptr when the table has none.
  const NumberRange* Find(std::string_view path) const;

  const std::string& file() const { return file_; }
  const std::vector<NumberRange>& ranges() const { return ranges_; }

 private:
  std::string file_;
  std::vector<NumberRange> ranges_;
  // What each field (indices left out) found: a file repeats its fields many times over.
  mutable std::mutex mutex_;
  mutable std::map<std::string, const NumberRange*, std::less<>> found_;
};

// Whether a field's path ("levels[3].price") is what pattern names ("levels[].price"),
// with the wildcards above.
bool FieldMatches(std::string_view pattern, std::string_view path);

}  // namespace engine
