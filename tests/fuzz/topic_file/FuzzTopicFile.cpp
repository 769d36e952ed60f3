// A topic file's record: any 17500 bytes decode, and what they decode to
// survives being written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "TopicFile.hpp"

using namespace sagerun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TWordEntries entries;
    try {
        entries = decodeWordEntries(std::span(data, size));
    } catch (const std::invalid_argument&) {
        return 0;  // shorter than a record
    }
    const TopicRecordBytes again = encodeWordEntries(entries);
    if (decodeWordEntries(again) != entries) std::abort();
    for (const auto& [up, low] : editableRows(entries)) {
        if (countLetters(up) < 0 || countLetters(low) < 0) std::abort();
        centreRow(up);
        centreRow(low);
    }
    phraseCount(entries);
    return 0;
}
