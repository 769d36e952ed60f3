// A random topic list's text: every line comes out without its line end, and
// a line is only ever used as a topic name when it is a plain name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "TopicFile.hpp"

using namespace sagerun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : parseRandomList(text)) {
        if (line.find_first_of("\r\n") != std::string::npos) std::abort();
        if (isValidTopicName(line) && !isPlainFilePath(std::string(line) + ".lsd")) std::abort();
    }
    return 0;
}
