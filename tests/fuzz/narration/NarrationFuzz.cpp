// "Balloon.nar" as the balloons read it: any bytes decode into pages whose
// lines and picture names stay within their fields, and every name is only
// looked up, never used as a path.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "story/NarrationFile.hpp"
#include "story/NarrationFont.hpp"

using namespace sagerun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TNarrationFile file;
    file.Decode(std::span(data, size));
    for (int p = 1; p <= TNarrationFile::kPages; ++p) {
        const TNarrationPage& page = file.Page(p);
        for (const auto& line : page.Lines) {
            if (line.size() > TNarrationFile::kLineChars) std::abort();
            if (NarrationTextWidth(line) > 12 * int(TNarrationFile::kLineChars)) std::abort();
        }
        for (const auto& picture : page.Pictures) {
            if (picture.FileName.size() > TNarrationFile::kNameChars) std::abort();
            if (picture.X < -TNarrationFile::kMaxOffset || picture.X > TNarrationFile::kMaxOffset)
                std::abort();
            const std::string key = TNarrationFile::PictureKey(picture.FileName);
            if (key.find('/') != std::string::npos || key.find('\\') != std::string::npos ||
                key == "." || key == "..")
                std::abort();
            if (!file.FindPicture(picture.FileName).empty()) std::abort();  // nothing listed
        }
    }
    return 0;
}
