// The scenery of the bundled example job: a small area around one centre
// with polygons, a river, a road and lines that carry real outlines, a lit
// runway, two buildings (one tall) and a navaid. Also the base of the
// hostile-input tests, which want real bodies to damage.
#ifndef KAV_TESTS_TESTING_EXAMPLE_AREA_H_
#define KAV_TESTS_TESTING_EXAMPLE_AREA_H_

#include "testing/scenery_builder.h"

namespace kav::testing {

SceneryBuilder exampleArea();

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_EXAMPLE_AREA_H_
