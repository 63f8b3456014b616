#include "core/aids/AidsOutlets.h"

AidsOutlets& AidsOutlets::Current() {
  static AidsOutlets outlets;
  return outlets;
}
