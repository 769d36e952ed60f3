// Fuzz entry for the career save reader ("SAVE/<name>.sav").

#include <cstdint>
#include <cstdlib>

#include "TopicFile.hpp"
#include "records/GameSaveClass.hpp"

// Decodes the bytes as a save, drops refused input, and aborts if an accepted record breaks a
// limit or changes when encoded and decoded again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sagerun;
    const GameSaveDecode d = decodeGameSave({data, size});
    if (!d.Fault.empty()) return 0;
    const TGameSaveRecord& r = d.Record;
    // An accepted save only holds what the career can use.
    if (r.Level < 1 || r.Level > kCareerLevels || r.Money < 0 || r.RestartsLeft < 0) std::abort();
    for (int slot = 1; slot <= kItemSlots; ++slot)
        if (static_cast<int>(r.Item(slot)) > static_cast<int>(TItemIconKind::ikDynamite)) std::abort();
    if (!r.TopicFileName.empty() && !isValidTopicName(r.TopicFileName)) std::abort();
    // Money is already known to be non-negative here, so doubling it must not give less; a sum
    // that wrapped round would show up as a drop.
    if (AddMoney(r.Money, r.Money) < r.Money) std::abort();
    const auto bytes = encodeGameSave(r);
    const GameSaveDecode again = decodeGameSave(bytes);
    if (!again.Fault.empty() || !(again.Record == r)) std::abort();
    return 0;
}
