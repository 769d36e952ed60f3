// Fuzz entry for the hall of fame reader ("Career.hsd", "1Player.hsd",
// "VsComp.hsd").

#include <cstdint>
#include <cstdlib>

#include "records/HighScoresClass.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sagerun;
    const HighScoreDecode d = decodeHighScoreTable({data, size});
    if (!d.Fault.empty()) return 0;
    const auto bytes = encodeHighScoreTable(d.Table);
    const HighScoreDecode again = decodeHighScoreTable(bytes);
    if (!again.Fault.empty() || !(again.Table == d.Table)) std::abort();
    // An accepted table is in rank order with no negative score.
    for (int k = 0; k < kHallOfFameEntries; ++k)
        if (d.Table[k].Score < 0 || (k > 0 && d.Table[k].Score > d.Table[k - 1].Score)) std::abort();
    return 0;
}
