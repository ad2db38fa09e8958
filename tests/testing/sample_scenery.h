// A small scenery file with objects of every class but roads, tagged navaids
// and gates among them, shared by the store's end-to-end tests.
#ifndef KAV_TESTS_TESTING_SAMPLE_SCENERY_H_
#define KAV_TESTS_TESTING_SAMPLE_SCENERY_H_

#include "testing/scenery_builder.h"

namespace kav::testing {

// Header of 40 bytes, centre E 16384.5 N 20000; 10 objects, 515 bytes.
inline SceneryBuilder sampleScenery() {
  SceneryBuilder b;
  b.headerLength(40)
      .centre(16384.5, 20000)
      .add(Record(1, 58).range(100).position(16000, 17000))
      .add(Record(1, 40).range(5).tag('S', 'K').navaidWords(0x1000, 0xC000).frequency(0x13, 0x50))
      .add(Record(2, 30).range(-1).position(1, 2).colour(0x27))
      .add(Record(3, 28).range(10).position(3, 4).colour(5))
      .add(Record(5, 26).position(5, 6).colour(9))
      .add(Record(6, 60).position(7, 8))
      .add(Record(7, 58).position(9, 10))
      .add(Record(8, 50).position(11, 12).colour(12))
      .add(Record(8, 58).tag(1, 5).coordinate(11, 100.25).coordinate(19, 200.5))
      .add(Record(9, 58).range(-32768).position(13, 14));
  return b;
}

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_SAMPLE_SCENERY_H_
