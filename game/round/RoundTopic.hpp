#pragma once
// The topic a round takes its phrases from, as the topic browser or a mode
// setup chose it.

#include <filesystem>
#include <string>

#include "GeneralDataClass.hpp"

namespace sagerun {

struct TRoundTopic {
    TTopicTypes Type = TTopicTypes::tpDefault;
    std::string Name;                // shown upper-cased as the caption
    std::filesystem::path FileName;  // the topic file (not for tpRandomList)
};

}  // namespace sagerun
