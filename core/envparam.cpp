#include "core/envparam.h"

TEnvParam& envparam() {
  static TEnvParam record;
  return record;
}
