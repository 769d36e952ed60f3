// The career's people speak: the level's narrator over the round at the
// start and the end of a level, the conversation before a special level, the
// item the uncle hands over; and the hints of the levels that teach something
// (the barrel bandit before the last-bullet stage).

#include "modes/career/CareerArea.hpp"
#include "modes/lastbullet/LastBulletArea.hpp"
#include "records/PlayersArea.hpp"
#include "records/RecordNoteBox.hpp"
#include "shell/Game.hpp"
#include "story/NarrationArea.hpp"

namespace sagerun {

namespace {

// A narration the player cannot click away: the last hurried clicks of a
// level must not throw away its closing words.
constexpr int kNarrationGuardMs = 8000;
constexpr int kItemSlotDraws = 1000;

}  // namespace

void TCareerArea::PlugNarration() {
    TNarrationArea& story = form_.Area<TNarrationArea>();
    NarrationGuard.DelayTime = kNarrationGuardMs;
    NarrationGuard.DXTimerInterval = form_.DXTimerInterval;

    Narration.Tell = [this, &story](const TCareerNarrationRequest& request,
                                    TCareerNarration::Done done) {
        narrationDone_ = std::move(done);
        if (request.Conversation) {
            form_.Round->LockMenuLink();
            story.StartConversation(request.Narrator, request.Page, request.AnswerPage);
            return;
        }
        story.PlaceLevelNarrator(request.Narrator);
        story.ShowLevelNarration(request.Page, request.When);
    };
    story.OnLevelNarrationShows = [this](int page) {
        if (InPlay()) LevelNarrationShows(page);
    };
    story.OnLevelNarrationHides = [this](TNarrationKind) {
        if (InPlay()) NarrationOver();
    };
    story.OnConversationFinished = [this] {
        if (!InPlay()) return;
        form_.Round->UnlockMenuLink();
        NarrationOver();
    };
    // A click or a key of the player sends the level's narrator away.
    form_.Round->OnPlayerPressed.push_back([this, &story] {
        if (InPlay() && !NarrationGuard.Running()) story.DismissLevelNarration();
    });
}

// The narrator comes in: the fuse waits, and a beginning page that hands
// something over puts it into a free slot.
void TCareerArea::LevelNarrationShows(int page) {
    form_.Round->HoldFuse();
    const TItemIconKind item = TNarrationArea::ItemOfPage(page);
    if (item == TItemIconKind::ikNone) return;
    auto& icons = Prizes->Icons;
    for (const TItemIcon& icon : icons)
        if (icon.Kind() == item) return;
    RandomSource& random = *form_.Host.Random;
    for (int draw = 0; draw < kItemSlotDraws; ++draw) {
        TItemIcon& icon = icons[std::size_t(random.RandInt(int(icons.size())))];
        if (icon.Kind() == TItemIconKind::ikNone) {
            icon.SetKind(item);
            return;
        }
    }
}

void TCareerArea::NarrationOver() {
    TCareerNarration::Done done = std::move(narrationDone_);
    narrationDone_ = nullptr;
    if (done) done();
}

// Esc leaves the conversation for the map; the level has not begun.
void TCareerArea::LeaveConversation() {
    narrationDone_ = nullptr;
    form_.Area<TNarrationArea>().ResetAll();
    form_.Round->UnlockMenuLink();
    ShowMapLinks(true);
    form_.GameScene.SetValue(gsMap);
}

// The last-bullet stage explains the barrel bandit before its first round.
void TCareerArea::LastBulletRoundLive() {
    if (!InPlay() || CurrentSubMode != TSubMode::smLastBullet) return;
    const TBarrelShowdown& showdown = form_.Area<TLastBulletArea>().Showdown;
    if (showdown.Level.CurrentLevel != 1 || showdown.Progress.Count() != 0) return;
    form_.GameScene.SetValue(gsLastBulletHint);
}

// The player's save as the level data's start: at start-up and whenever
// another player is chosen. A damaged save is set aside and told here.
std::string TCareerArea::ReadFiles() {
    return ReadPlayersSave(form_.PlayerName());
}

std::string TCareerArea::ReadPlayersSave(const std::string& player) {
    Save.SavePath = form_.Folders.save;
    TGameSave probe;
    probe.SavePath = Save.SavePath;
    const RecordNote note = probe.LoadSave(player);
    LevelData.SetupLevel(note.Status == RecordStatus::Ok
                             ? std::clamp(probe.Level, 1, kCareerLevels)
                             : 1);
    return note.Message;
}

void TCareerArea::ListenForPlayers() {
    form_.Area<TPlayersArea>().OnPlayerChanged.push_back([this](const std::string& name) {
        const std::string told = ReadPlayersSave(name);
        if (!told.empty()) form_.Host.Messages->ShowError(told);
    });
}

}  // namespace sagerun
