// A web shortcut (".url"): only an http or https address without spaces or
// control bytes ever comes out.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/DistributionHooks.hpp"

using namespace sagerun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto url = ParseInternetShortcut(std::string(reinterpret_cast<const char*>(data), size));
    if (!url) return 0;
    if (url->rfind("http://", 0) != 0 && url->rfind("https://", 0) != 0) std::abort();
    for (unsigned char c : *url)
        if (c <= 0x20 || c == 0x7F) std::abort();
    return 0;
}
