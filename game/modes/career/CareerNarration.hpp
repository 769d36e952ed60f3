#pragma once
// Where the career lets its people speak: the level's narrator at the start
// and the end of a level, and the conversation before a special level. The
// career asks and waits for `done`; whoever tells the story plugs in here.
// Until then every narration is over as soon as it is asked for.

#include <functional>

#include "GeneralDataClass.hpp"

namespace sagerun {

struct TCareerNarrationRequest {
    int Level = 1;
    TNarrationKind When = TNarrationKind::nrLevelBeginning;
    // The pages of the narration texts: the narrator's (kind 0 or 1), and
    // for a conversation the hero's answer (kind 2).
    int Page = 1;
    int AnswerPage = 0;
    TNarratorKind Narrator = TNarratorKind::nkUncle;
    bool Conversation = false;
};

class TCareerNarration {
   public:
    using Done = std::function<void()>;
    std::function<void(const TCareerNarrationRequest&, Done)> Tell;

    void Show(const TCareerNarrationRequest& request, Done done) {
        if (Tell)
            Tell(request, std::move(done));
        else if (done)
            done();
    }
};

}  // namespace sagerun
