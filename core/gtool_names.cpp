#include "core/gtool_names.h"

namespace gtool {

typen::Arr<typen::Arr<std::string, 0, 30>, 1, 3> spieltypnamen;
typen::Arr<typen::Arr<std::string, 0, 20>, 1, 5> rangnamen;

void clearnametables() {
  spieltypnamen = decltype(spieltypnamen){};
  rangnamen = decltype(rangnamen){};
}

}  // namespace gtool
