// The small area of the bundled example job: polygons, a river, a road and
// lines that carry real outlines, a lit runway, two buildings (one tall) and
// a navaid around one centre. The example job and the fuzz targets use it.
#ifndef KAV_TESTS_TESTING_EXAMPLE_AREA_H_
#define KAV_TESTS_TESTING_EXAMPLE_AREA_H_

#include "testing/scenery_builder.h"

namespace kav::testing {

SceneryBuilder exampleArea();

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_EXAMPLE_AREA_H_
