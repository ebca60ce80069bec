/*
 * Checks the last two digits before the last one, so 112 gives "th" while 22 gives "nd".
 */
#include "core/place_ordinal.h"

namespace vantrel {

const char* OrdinalSuffix(int place) {
  if (place % 100 >= 11 && place % 100 <= 13) return "th";
  switch (place % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

}  // namespace vantrel
