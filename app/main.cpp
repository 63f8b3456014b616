/*
 * The process's exit code is whatever Harness::Main returns.
 */
#include "app/Harness.h"

int main(int argc, char** argv) {
  return Harness::Main(argc, argv);
}
