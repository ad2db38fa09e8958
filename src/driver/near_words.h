// Words one typing slip apart, for "did you mean" suggestions.
#ifndef KAV_DRIVER_NEAR_WORDS_H_
#define KAV_DRIVER_NEAR_WORDS_H_

#include <string_view>
#include <vector>

namespace kav {

// True when one substitution, insertion, deletion or swap of two neighbouring
// characters makes `a` into `b`, and they differ.
bool withinOneEdit(std::string_view a, std::string_view b);

// The words of `candidates` one edit from `word`, in their order.
std::vector<std::string_view> nearWords(std::string_view word,
                                        const std::vector<std::string_view>& candidates);

}  // namespace kav

#endif  // KAV_DRIVER_NEAR_WORDS_H_
