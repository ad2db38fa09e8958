// A small scenery file with objects of every class but roads, tagged navaids
// and gates among them, shared by the store's end-to-end tests.
#ifndef KAV_TESTS_STORE_SAMPLE_SCENERY_H_
#define KAV_TESTS_STORE_SAMPLE_SCENERY_H_

#include "testing/scenery_builder.h"

namespace kav::testing {

// Header of 40 bytes, centre E 16384.5 N 20000; 10 objects, 515 bytes.
inline SceneryBuilder SampleScenery() {
  SceneryBuilder b;
  b.HeaderLength(40)
      .Centre(16384.5, 20000)
      .Add(Record(1, 58).Range(100).Position(16000, 17000))
      .Add(Record(1, 40).Range(5).Tag('S', 'K').NavaidWords(0x1000, 0xC000).Frequency(0x13, 0x50))
      .Add(Record(2, 30).Range(-1).Position(1, 2).Colour(0x27))
      .Add(Record(3, 28).Range(10).Position(3, 4).Colour(5))
      .Add(Record(5, 26).Position(5, 6).Colour(9))
      .Add(Record(6, 60).Position(7, 8))
      .Add(Record(7, 58).Position(9, 10))
      .Add(Record(8, 50).Position(11, 12).Colour(12))
      .Add(Record(8, 58).Tag(1, 5).Coordinate(11, 100.25).Coordinate(19, 200.5))
      .Add(Record(9, 58).Range(-32768).Position(13, 14));
  return b;
}

}  // namespace kav::testing

#endif  // KAV_TESTS_STORE_SAMPLE_SCENERY_H_
