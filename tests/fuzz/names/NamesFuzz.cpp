// Fuzz entry for the player list reader ("Names.dat").

#include <cstdint>
#include <cstdlib>

#include "records/NameListClass.hpp"
#include "records/PlayerName.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sagerun;
    const NameListDecode d = decodeNameList({data, size});
    // Whatever is read holds only names that are keys, each once.
    for (int k = 0; k < kPlayerSlots; ++k) {
        const std::string& n = d.Record.Names[k];
        if (!n.empty() && !isValidPlayerName(n)) std::abort();
        for (int j = 0; j < k; ++j)
            if (!n.empty() && d.Record.Names[j] == n) std::abort();
    }
    // and is written and read back unchanged and clean.
    const auto bytes = encodeNameList(d.Record);
    const NameListDecode again = decodeNameList(bytes);
    if (!again.Fault.empty() || !(again.Record == d.Record)) std::abort();
    return 0;
}
