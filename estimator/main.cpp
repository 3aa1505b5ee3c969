// spatialfit: reads "ZANSTART_KVELST.DAT" and the data file it names from the
// current directory and writes the result files there.
#include <iostream>

#include "driver.h"

int main() {
  spatialfit::RunOptions opt;
  return spatialfit::runSpatialfit(opt, std::cerr);
}
