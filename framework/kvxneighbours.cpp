// The placeholders of the life cycle's calls into units this build does not have.
#include "framework/kvxneighbours.h"

namespace korvex::neighbours {

void fitdialogtitles() {}

}  // namespace korvex::neighbours
