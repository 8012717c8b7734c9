#include "core/gtool_names.h"

namespace gtool {

namespace {

TCardNameTables tables;

}  // namespace

TCardNameTables& cardnametables() { return tables; }

// The read-only names of the tables (gtool_cardnames.h).
const TRankNames& ranknames = tables.ranks;
const TSuitNames& suitnames = tables.suits;

void clearnametables() {
  tables.suits = TSuitNames{};
  tables.ranks = TRankNames{};
}

}  // namespace gtool
