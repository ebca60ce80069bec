#include "json_mutator.h"

#include <array>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {

namespace {

// Keeps the order of the keys, so that a written-back file reads like the one it came from.
using Json = nlohmann::ordered_json;
using Random = std::minstd_rand;

// Where the parts of a document are: every number, every object and every array.
struct Places {
  std::vector<Json*> numbers;
  std::vector<Json*> objects;
  std::vector<Json*> arrays;
  std::vector<Json*> values;  // every value but the root
  std::vector<std::string> keys;
};

void Find(Json& value, Places& places, bool root = false) {
  if (!root) places.values.push_back(&value);
  if (value.is_number()) places.numbers.push_back(&value);
  if (value.is_object()) {
    places.objects.push_back(&value);
    for (auto& [key, child] : value.items()) {
      places.keys.push_back(key);
      Find(child, places);
    }
  }
  if (value.is_array()) {
    places.arrays.push_back(&value);
    for (Json& child : value) Find(child, places);
  }
}

template <class T>
T& Pick(std::vector<T>& from, Random& random) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

std::size_t Below(std::size_t n, Random& random) {
  return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

// Numbers a reader must refuse or survive: the edges of the types the game holds, values far
// beyond anything a level shows, and the tiny ones.
Json ExtremeNumber(Random& random) {
  constexpr std::array<std::int64_t, 12> kIntegers = {
      0,          1,          -1,         2,
      255,        65536,      2147483647, -2147483647 - 1,
      2147483648, 4294967296, 1000000000, 9007199254740993};
  constexpr std::array<double, 14> kReals = {3e7,   1e9,  1e30,   -1e30, 3.4e38, -3.4e38, 1e300,
                                             1e-50, 1e-9, 1e-300, 0.5,   -0.5,   1e5,     -1e5};
  if (random() % 2 == 0) return kIntegers[Below(kIntegers.size(), random)];
  return kReals[Below(kReals.size(), random)];
}

void MutateNumber(Json& number, const Places& places, Random& random) {
  const double v = number.get<double>();
  switch (random() % 8) {
    case 0:
    case 1:
    case 6:
    case 7:
      number = ExtremeNumber(random);
      break;
    case 2: {
      constexpr std::array<double, 6> kFactors = {10.0, 1000.0, 1e6, 0.001, -1.0, 0.0};
      number = v * kFactors[Below(kFactors.size(), random)];
      break;
    }
    case 3:  // another field's value, a little above or below it: fields that must keep an
             // order come to cross
    {
      const double other = places.numbers[Below(places.numbers.size(), random)]->get<double>();
      constexpr std::array<double, 4> kNear = {1.0, 1.01, 0.99, 2.0};
      number = other * kNear[Below(kNear.size(), random)];
      break;
    }
    case 4:
      if (number.is_number_integer()) {
        number = number.get<std::int64_t>() + (random() % 2 ? 1 : -1);
      } else {
        number = v + (random() % 2 ? 1.0 : -1.0);
      }
      break;
    default:
      number = -v;
      break;
  }
}

void MutateKey(Json& object, Places& places, Random& random) {
  if (object.empty()) return;
  auto it = object.begin();
  std::advance(it, static_cast<std::ptrdiff_t>(Below(object.size(), random)));
  const std::string key = it.key();
  Json value = *it;
  object.erase(key);
  if (random() % 3 == 0) return;  // dropped
  const std::string& other = Pick(places.keys, random);
  object[other] = std::move(value);  // another key of the file (or this one moved to the end)
}

void MutateArray(Json& array, Random& random) {
  switch (random() % 4) {
    case 0:
      if (!array.empty())
        array.erase(array.begin() + static_cast<std::ptrdiff_t>(Below(array.size(), random)));
      break;
    case 1:
    case 2:
      if (!array.empty()) {
        const Json copy = array[Below(array.size(), random)];
        const std::size_t times = random() % 2 ? 1 : 1 + Below(64, random);
        for (std::size_t i = 0; i < times; ++i) array.push_back(copy);
      }
      break;
    default:
      array = Json::array();
      break;
  }
}

void MutateType(Json& value, Random& random) {
  switch (random() % 5) {
    case 0:
      value = nullptr;
      break;
    case 1:
      value = "";
      break;
    case 2:
      value = std::string(1, '\0');
      break;
    case 3:
      value = Json::object();
      break;
    default:
      value = Json::array();
      break;
  }
}

// One change to the document; false when it has nothing of the kind that was drawn.
bool MutateDocument(Json& document, Random& random) {
  Places places;
  Find(document, places, true);
  const unsigned what = random() % 20;
  if (what < 12) {
    if (places.numbers.empty()) return false;
    MutateNumber(*Pick(places.numbers, random), places, random);
  } else if (what < 15) {
    if (places.objects.empty() || places.keys.empty()) return false;
    MutateKey(*Pick(places.objects, random), places, random);
  } else if (what < 18) {
    if (places.arrays.empty()) return false;
    MutateArray(*Pick(places.arrays, random), random);
  } else {
    if (places.values.empty()) return false;
    MutateType(*Pick(places.values, random), random);
  }
  return true;
}

}  // namespace

std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                       std::size_t prefixBytes) {
  Random random(seed);
  if (size < prefixBytes || random() % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  const char* text = reinterpret_cast<const char*>(data) + prefixBytes;
  Json document = Json::parse(text, text + (size - prefixBytes), nullptr, false);
  if (document.is_discarded() || !MutateDocument(document, random)) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  const std::string out = document.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (prefixBytes + out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data + prefixBytes, out.data(), out.size());
  return prefixBytes + out.size();
}

}  // namespace fuzz
