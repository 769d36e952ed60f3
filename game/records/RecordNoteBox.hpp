#pragma once
// What a load or a save of a record has to tell the player goes into a
// message box; a quiet note shows nothing.

#include "records/RecordFile.hpp"
#include "shell/MessageBoxes.hpp"

namespace sagerun {

inline void ShowNote(MessageBoxes& boxes, const RecordNote& note) {
    if (!note.Quiet()) boxes.ShowError(note.Message);
}

}  // namespace sagerun
