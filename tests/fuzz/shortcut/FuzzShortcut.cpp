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
    std::string scheme = url->substr(0, 8);  // schemes are compared without letter case
    for (char& c : scheme)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (scheme.rfind("http://", 0) != 0 && scheme.rfind("https://", 0) != 0) std::abort();
    for (unsigned char c : *url)
        if (c <= 0x20 || c == 0x7F) std::abort();
    return 0;
}
