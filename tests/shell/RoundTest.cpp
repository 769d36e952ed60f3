// Whole rounds played through the real game: the intro, picks typed and
// clicked, shots landing, bullets, the fuse, the closing comments, and the
// races that could end a round twice or undo its end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "GameHarness.hpp"
#include "WordListClass.hpp"
#include "round/PlaceLayout.hpp"

using namespace sagerun;

namespace {

// Plays rounds through a GameHarness: a test starts a round from a RoundSetup, types or clicks
// picks, steps frames until the shots land, and reads the outcome off the form's Round. The
// fixture waits for gsMenu before a test body runs, and Start goes on from there to a live round.
// Shoot covers a pick from key press to landing, while StepUntil waits for a condition such as the
// next round's start. The race tests bypass typing and call LetterShotLands, TimeUp or RoundWon
// directly, so that events arrive in an order the keyboard could hardly produce.
class RoundTest : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a game
    // that never reached the menu.
    void SetUp() override { ASSERT_TRUE(game.RunUntilScene(gsMenu)); }

    TGame& f() { return game.Form(); }

    // StartRound is called without its second argument, so the round is already live on return;
    // tests that want to watch the intro call game.StartRound(setup, false) themselves.
    void Start(const RoundSetup& setup = {}) {
        game.StartRound(setup);
        ASSERT_EQ(f().Round->RoundState(), TRoundState::rsLive);
    }

    // Steps until the hero's running shot has landed.
    void StepUntilLanded() {
        // Gives up after 60 frames, so a shot that never lands shows up as a failed expectation
        // instead of a hang.
        for (int i = 0; i < 60 && !f().Round->Rowdy->PendingLetters().empty(); ++i) game.Step();
        // Runs even when nothing was pending, so a call costs at least one frame.
        game.Step();
    }

    // Types a letter and lets its shot land.
    void Shoot(char letter) {
        game.Type(std::string(1, letter));
        StepUntilLanded();
    }

    // The condition is tested before each step, so one that already holds costs no frame. With
    // maxFrames 40 there are at most 40 steps and 41 tests, the last one after the final step.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            game.Step();
        }
        return done();
    }

    TScreenComment::TCommentKind Comment() { return f().Round->ScreenComment->Kind(); }

    // GoogleTest builds a new fixture object for each test, so every test gets its own game and no
    // score, hook or used key carries over.
    GameHarness game;
};

// Fields not set here keep the defaults of RoundSetup. The bullets are a base count, not always
// the final one: GOLD with 6 starts with 8, as ShortPhrasesGetBonusBullets shows, so tests that
// count bullets depend on the length of their phrase.
RoundSetup OnePhrase(const std::string& up, const std::string& low = "", int bullets = 6) {
    RoundSetup s;
    s.PhraseUp = up;
    s.PhraseLow = low;
    s.Bullets = bullets;
    return s;
}

}  // namespace

// ---- whole rounds ---------------------------------------------------------

TEST_F(RoundTest, RoundOfAnInstalledTopicWonLetterByLetter) {
    // The false keeps the intro running, so the checks below see the state before the round goes
    // live.
    game.StartRound({}, false);
    EXPECT_EQ(f().Round->RoundState(), TRoundState::rsIntro);
    EXPECT_FALSE(f().Round->Keyboard.Enabled);
    EXPECT_FALSE(f().Round->Bottles->Visible);
    EXPECT_TRUE(f().Round->ArrangingBottles->Visible);
    EXPECT_TRUE(f().Round->Bartender.Walking());
    EXPECT_EQ(f().Round->TopicCaption.Text(), "COUNTRIES IN EUROPE");
    // Typing during the intro picks nothing.
    game.Type(game.PhraseLetters().substr(0, 1));
    game.Step();
    // All 26 keys are still free, so the letter typed during the intro was not kept for later
    // either.
    EXPECT_EQ(f().Round->Keyboard.FreeKeys().size(), 26u);
    // At his leftmost point the bartender calls the hero.
    ASSERT_TRUE(StepUntil([&] { return Comment() == TScreenComment::ckGoRowdy; }));
    ASSERT_TRUE(game.RunUntilLive());
    EXPECT_TRUE(f().Round->Keyboard.Enabled);
    EXPECT_TRUE(f().Round->Bottles->Visible);
    EXPECT_FALSE(f().Round->ArrangingBottles->Visible);
    EXPECT_FALSE(f().Round->DynamiteTimer.Paused);
    // The bottles that the bartender arranged and the ones that get shot are separate objects;
    // their kinds must agree, or the bottles would change looks when the round goes live.
    EXPECT_EQ(f().Round->Bottles->UpBottlesKind(), f().Round->ArrangingBottles->UpBottlesKind());

    const std::string letters = game.PhraseLetters();
    // With fewer than two letters the loop below would have no hit to check while the round is
    // still running.
    ASSERT_GE(letters.size(), 2u);
    const int max = f().Round->Bullet.MaxCount;
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, max);
    // Stops one letter short, because the last hit ends the round and needs other expectations.
    // With four letters i runs from 0 to 2 and letters.back() is shot afterwards.
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
        const char c = letters[i];
        Shoot(c);
        EXPECT_FALSE(f().Round->Bottles->HasStandingLetter(c)) << c;
        EXPECT_EQ(f().Round->Keyboard.KeyState(c), TKeyboard::ksUsed) << c;
        // A hit costs no bullet, so the count stays at its maximum and the round can end as a
        // perfect one.
        EXPECT_EQ(f().Round->Bullet.BulletsLeft, max);
        EXPECT_EQ(f().Round->RoundState(), TRoundState::rsLive);
        EXPECT_EQ(game.Scene(), gsMainGame);
    }
    Shoot(letters.back());
    EXPECT_TRUE(f().Round->Bottles->AllRevealed());
    EXPECT_EQ(f().Round->RoundState(), TRoundState::rsEnded);
    EXPECT_EQ(Comment(), TScreenComment::ckPerfect);
    EXPECT_EQ(f().Round->PerfectCount, 1);
    EXPECT_EQ(game.Sounds().CountPlayed("Applause"), 1);
    EXPECT_FALSE(f().Round->Keyboard.Enabled);
    EXPECT_FALSE(f().Round->GuessNowButton.Enabled());
    EXPECT_TRUE(f().Round->DynamiteTimer.Paused);
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, max);

    // The end of the comment starts the next round.
    ASSERT_TRUE(StepUntil([&] { return f().Round->RoundsStarted == 2; }));
    EXPECT_EQ(f().Round->RoundState(), TRoundState::rsIntro);
    EXPECT_TRUE(game.RunUntilLive());
    EXPECT_EQ(f().Round->Keyboard.FreeKeys().size(), 26u);
    // The streamed front() is evaluated only when the expectation fails, which is when the list
    // has an entry.
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

TEST_F(RoundTest, WonOnTheLastBulletSighsAndClapsPolitely) {
    Start(OnePhrase("GOLD RUSH"));
    EXPECT_EQ(f().Round->Bullet.MaxCount, 6);
    // Each miss asks for another index, so that no shot is spent on a key already used. Five
    // misses take the six bullets down to one.
    for (int miss = 0; miss < 5; ++miss) Shoot(game.MissingLetter(miss));
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, 1);
    EXPECT_EQ(Comment(), TScreenComment::ckLastBullet);
    EXPECT_EQ(game.Sounds().CountPlayed("NoBullet"), 1);
    EXPECT_EQ(game.Sounds().CountPlayed("MissedShot"), 5);
    // Hits are free, so the single bullet left lasts for the whole phrase.
    for (char c : game.PhraseLetters()) Shoot(c);
    EXPECT_EQ(f().Round->RoundState(), TRoundState::rsEnded);
    EXPECT_EQ(Comment(), TScreenComment::ckYeehaa);
    EXPECT_EQ(game.Sounds().CountPlayed("Pheew"), 1);
    EXPECT_EQ(game.Sounds().CountPlayed("ClapMiddle"), 1);
    // The full applause goes with the perfect round; with five misses behind it this win gets
    // ClapMiddle, and PerfectCount stays at 0.
    EXPECT_EQ(game.Sounds().CountPlayed("Applause"), 0);
    EXPECT_EQ(f().Round->PerfectCount, 0);
    ASSERT_TRUE(StepUntil([&] { return f().Round->RoundsStarted == 2; }));
}

TEST_F(RoundTest, LostWhenTheBulletsRunOut) {
    // Three bullets walk through each stage: 3 to 2 gives no warning, 2 to 1 shows ckLastBullet,
    // and 1 to 0 loses the round.
    Start(OnePhrase("GOLD RUSH", "", 3));
    Shoot(game.MissingLetter(0));
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, 2);
    EXPECT_NE(Comment(), TScreenComment::ckLastBullet);
    Shoot(game.MissingLetter(1));
    EXPECT_EQ(Comment(), TScreenComment::ckLastBullet);
    EXPECT_EQ(game.Sounds().CountPlayed("NoBullet"), 1);
    Shoot(game.MissingLetter(2));
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, 0);
    EXPECT_EQ(f().Round->RoundState(), TRoundState::rsEnded);
    EXPECT_EQ(Comment(), TScreenComment::ckYouLose);
    EXPECT_EQ(game.Sounds().CountPlayed("RowdyLose"), 1);
    // The answer shows: every bottle fell off the shelf.
    EXPECT_TRUE(f().Round->Bottles->AllRevealed());
    EXPECT_TRUE(f().Round->DroppingBottles->AnyFalling());
    EXPECT_FALSE(f().Round->Keyboard.Enabled);
    EXPECT_TRUE(f().Round->DynamiteTimer.Paused);
    // Index 5 was not used by the three misses above, so this key is still free and would turn
    // used if the ended round accepted the pick.
    const char free = game.MissingLetter(5);
    game.Type(std::string(1, free));
    game.Step();
    EXPECT_EQ(f().Round->Keyboard.KeyState(free), TKeyboard::ksFree);
    // Without a mode flow the lost round leads to the game over screen.
    EXPECT_TRUE(StepUntil([&] { return game.Scene() == gsGameOver; }));
    EXPECT_EQ(f().Round->RoundsEnded, 1);
}

TEST_F(RoundTest, LastBulletRoundIsLostWithItsOnlyBullet) {
    RoundSetup s = OnePhrase("GOLD RUSH", "", 1);
    s.Mode = gmLastBullet;
    int throws = 0;
    // The hook is replaced before the round starts and only counts, so the test can tell that the
    // loss reached the Last Bullet rules exactly once.
    f().Area<TLastBulletArea>().Rules.BarrelBanditThrows = [&] { ++throws; };
    Start(s);
    EXPECT_EQ(f().Round->Bullet.MaxCount, 1);
    // A hit leaves the only bullet in place; the miss after it is what ends the round.
    Shoot('G');
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, 1);
    Shoot(game.MissingLetter(0));
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, 0);
    EXPECT_EQ(f().Round->RoundState(), TRoundState::rsEnded);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(game.Sounds().CountPlayed("DoaDead"), 1);
    EXPECT_NE(Comment(), TScreenComment::ckLastBullet);  // no warning in Last Bullet
}

TEST_F(RoundTest, LostWhenTheFuseBurnsDown) {
    RoundSetup s = OnePhrase("GOLD RUSH");
    s.FuseTime = 1000;
    Start(s);
    // The limit of 40 frames, not the usual 400, also makes the test fail if the short fuse burns
    // far too long.
    ASSERT_TRUE(StepUntil([&] { return f().Round->RoundState() == TRoundState::rsEnded; }, 40));
    EXPECT_EQ(Comment(), TScreenComment::ckTimeUp);
    EXPECT_TRUE(f().Round->BigExplosion4.Running());
    // Either state is accepted, since this explosion may still be waiting for its turn at the
    // moment the round ends, while BigExplosion4 must already be running.
    EXPECT_TRUE(f().Round->BigExplosion1.Scheduled() || f().Round->BigExplosion1.Running());
    EXPECT_TRUE(f().Round->BackgroundQuake->Shaking);
    EXPECT_TRUE(f().Round->Bottles->AllRevealed());
    EXPECT_EQ(game.Sounds().CountPlayed("RowdyLose"), 1);
    EXPECT_FALSE(f().Round->Keyboard.Enabled);
    EXPECT_TRUE(StepUntil([&] { return game.Scene() == gsGameOver; }));
    EXPECT_EQ(f().Round->RoundsEnded, 1);
}

TEST_F(RoundTest, ShortPhrasesGetBonusBullets) {
    struct Case {
        const char* phrase;
        int bullets;
    };
    // Starting from 6 bullets, words of four and five letters gain two, words of six and seven
    // gain one, and the longer phrases gain none. The pairs sit on both sides of each step, so a
    // limit moved by one letter is noticed.
    for (const Case& c : {Case{"GOLD", 8}, Case{"GOLDS", 8}, Case{"NUGGET", 7}, Case{"NUGGETS", 7},
                          Case{"GOLD RUSH", 6}, Case{"BIG GOLD RUSH", 6}}) {
        // Each pass starts a new round over the live one, so the counts also show that a bonus
        // does not add up from round to round: GOLDS after GOLD still gets 8.
        game.StartRound(OnePhrase(c.phrase));
        EXPECT_EQ(f().Round->Bullet.MaxCount, c.bullets) << c.phrase;
        EXPECT_EQ(f().Round->Bullet.BulletsLeft, c.bullets) << c.phrase;
    }
    // Where bullets do not count, no bonus is given.
    RoundSetup lastBullet = OnePhrase("GOLD", "", 1);
    lastBullet.Mode = gmLastBullet;
    game.StartRound(lastBullet);
    EXPECT_EQ(f().Round->Bullet.MaxCount, 1);
}

// ---- a round ends exactly once --------------------------------------------

TEST_F(RoundTest, SpreadShotThatCompletesThePhraseWinsOnce) {
    Start(OnePhrase("GOLD"));
    // Lands the hits directly, without the hero's animation, and leaves only the O standing.
    for (char c : std::string("GLD")) f().Round->LetterShotLands(c, TActiveTurn::atRight);
    ASSERT_EQ(f().Round->Bottles->StandingCount(), 1);
    // All five pellets report the completed phrase; the O is hit first.
    const SDL_Point o = f().Round->Bottles->CellCorner(1, 8);
    f().Round->PickedItemKind = TItemIconKind::ikShotGun;
    // Half a BottlesGap to the right and 10 down moves the aim from the corner of the cell into
    // the bottle itself.
    f().Round->Rowdy->OnShootingBottle(*f().Round->Rowdy, SDL_Point{o.x + f().Round->Bottles->Shelf().BottlesGap / 2, o.y + 10});
    EXPECT_TRUE(f().Round->Bottles->AllRevealed());
    EXPECT_EQ(f().Round->RoundsEnded, 1);
    EXPECT_EQ(f().Round->PerfectCount, 1);
    EXPECT_EQ(game.Sounds().CountPlayed("Applause"), 1);
    ASSERT_TRUE(StepUntil([&] { return f().Round->RoundsStarted == 2; }));
    // Runs on for a while, so that a second end of the same round would have time to show as a
    // third start.
    game.Step(120);
    EXPECT_EQ(f().Round->RoundsStarted, 2);
}

TEST_F(RoundTest, WrongLetterLandingAfterTheWinningOneIsDropped) {
    Start(OnePhrase("GOLD"));
    for (char c : std::string("GOL")) Shoot(c);
    f().Round->Bullet.BulletsLeft = 1;  // the wrong letter would cost the last bullet
    // The hero must be done with the last shot first, so that Z and D go into a new one and share
    // it.
    ASSERT_TRUE(StepUntil([&] { return f().Round->Rowdy->State() != TRowdy::rsShooting; }));
    game.Type("Z");
    game.Step();
    game.Type("D");
    ASSERT_EQ(f().Round->Rowdy->PendingLetters(), "ZD");  // one shot; D lands first
    StepUntilLanded();
    EXPECT_EQ(f().Round->RoundState(), TRoundState::rsEnded);
    // The dropped Z costs nothing: the bullet set above is still there. As the count is below the
    // maximum of 8, the win is a Yeehaa and not a perfect round.
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, 1);
    EXPECT_EQ(Comment(), TScreenComment::ckYeehaa);
    EXPECT_EQ(game.Sounds().CountPlayed("MissedShot"), 0);
    EXPECT_EQ(game.Sounds().CountPlayed("RowdyLose"), 0);
    EXPECT_EQ(f().Round->RoundsEnded, 1);
    ASSERT_TRUE(StepUntil([&] { return f().Round->RoundsStarted == 2; }));
    EXPECT_EQ(game.Scene(), gsMainGame);
}

TEST_F(RoundTest, LateEventsAfterTheWinChangeNothing) {
    Start(OnePhrase("GOLD"));
    // GOLD starts with 8 bullets, so six misses leave 2, and one more miss would bring the last
    // bullet warning.
    for (int miss = 0; miss < 6; ++miss) Shoot(game.MissingLetter(miss));
    ASSERT_EQ(f().Round->Bullet.BulletsLeft, 2);
    for (char c : std::string("GOLD")) Shoot(c);
    ASSERT_EQ(Comment(), TScreenComment::ckYeehaa);
    // A late miss would leave the last bullet and put the event-less
    // LastBullet caption over Yeehaa; a late fuse would lose the round.
    f().Round->LetterShotLands(game.MissingLetter(7), TActiveTurn::atRight);
    f().Round->WrongPick();
    f().Round->TimeUp();
    f().Round->OutOfBullets();
    // A second win must not count either; RoundsEnded below stays at 1.
    f().Round->RoundWon();
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, 2);
    EXPECT_EQ(Comment(), TScreenComment::ckYeehaa);
    EXPECT_EQ(f().Round->RoundsEnded, 1);
    EXPECT_EQ(game.Sounds().CountPlayed("RowdyLose"), 0);
    // The Yeehaa comment has to keep its end event, since that is what leads to the next round.
    ASSERT_TRUE(StepUntil([&] { return f().Round->RoundsStarted == 2; }));
}

TEST_F(RoundTest, LastBulletCaptionNeverReplacesALossCaption) {
    // The first miss goes from 2 to 1 and brings the warning; the second goes to 0 and replaces it
    // with ckYouLose. The other direction must be refused.
    Start(OnePhrase("GOLD RUSH", "", 2));
    Shoot(game.MissingLetter(0));
    Shoot(game.MissingLetter(1));
    ASSERT_EQ(Comment(), TScreenComment::ckYouLose);
    // ShowComment reports the refusal by returning false, and the caption on screen stays.
    EXPECT_FALSE(f().Round->ScreenComment->ShowComment(TScreenComment::ckLastBullet));
    EXPECT_EQ(Comment(), TScreenComment::ckYouLose);
}

// Both cases let ActiveTurn disagree with the side whose shot lands, because the turn may have
// changed while the shot was under way. The win must go to the shooter given to LetterShotLands.
TEST_F(RoundTest, DuelRoundIsCreditedToTheSideThatFired) {
    struct Case {
        TActiveTurn turn, shooter;
    };
    for (const Case& c : {Case{TActiveTurn::atRight, TActiveTurn::atLeft},
                          Case{TActiveTurn::atLeft, TActiveTurn::atRight}}) {
        std::vector<TActiveTurn> winners;
        // The hook holds a reference to this pass's vector, so it has to be set again in every
        // pass before the round starts.
        f().Area<TVersusArea>().ComputerRules.DuelRoundWon = [&](TActiveTurn w) { winners.push_back(w); };
        RoundSetup s = OnePhrase("GOLD");
        s.Mode = gmVersusComputer;
        s.Turn = TActiveTurn::atRight;
        Start(s);
        for (char l : std::string("GOL")) f().Round->LetterShotLands(l, TActiveTurn::atRight);
        // Set by hand after three hits, so that the turn and the shooter of the final D differ. In
        // the first case atRight has the turn, but atLeft fires and must be the winner.
        f().Round->ActiveTurn = c.turn;
        f().Round->LetterShotLands('D', c.shooter);
        ASSERT_EQ(winners.size(), 1u);
        EXPECT_EQ(winners[0], c.shooter);
        // A miss landing afterwards passes no turn.
        const TActiveTurn turn = f().Round->ActiveTurn;
        f().Round->LetterShotLands('Z', TActiveTurn::atLeft);
        EXPECT_EQ(f().Round->ActiveTurn, turn);
        EXPECT_EQ(winners.size(), 1u);
    }
}

TEST_F(RoundTest, ChallengersMissHandsTheTurnToThePlayer) {
    RoundSetup s = OnePhrase("GOLD RUSH");
    s.Mode = gmVersusComputer;
    s.Turn = TActiveTurn::atLeft;
    int asked = 0;
    // The replacement only counts the requests; the challenger's shot is then landed by the test
    // itself.
    f().Area<TVersusArea>().ComputerRules.AskChallenger = [&] { ++asked; };
    Start(s);
    EXPECT_FALSE(f().Round->Keyboard.Enabled);
    // A round that opens with the challenger's turn asks for a pick at once, without waiting for a
    // miss.
    EXPECT_EQ(asked, 1);
    f().Round->LetterShotLands('Z', TActiveTurn::atLeft);
    EXPECT_EQ(f().Round->ActiveTurn, TActiveTurn::atRight);
    EXPECT_TRUE(f().Round->Keyboard.Enabled);
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, f().Round->Bullet.MaxCount);  // no bullet in a duel
    game.Step();
    // The way back: the player's miss returns the turn, locks the keyboard and asks the challenger
    // a second time.
    Shoot(game.MissingLetter(1));
    EXPECT_EQ(f().Round->ActiveTurn, TActiveTurn::atLeft);
    EXPECT_FALSE(f().Round->Keyboard.Enabled);
    EXPECT_EQ(asked, 2);
}

// ---- input ------------------------------------------------------------------

namespace {
// Keys are numbered from 1, so G gives 71 - 65 + 1 = 7. Only capitals fit: a lower case g would
// give 39, past the 26 keys. The 12 added to each side leads from the key's corner into its face.
SDL_Point KeyCentre(char letter) {
    const SDL_Point p = TKeyboard::KeyPosition(letter - 'A' + 1);
    return {p.x + 12, p.y + 12};
}
}  // namespace

TEST_F(RoundTest, ClickingAKeyShootsItsLetterAndTheHandShowsOverKeys) {
    Start(OnePhrase("GOLD RUSH"));
    const SDL_Point g = KeyCentre('G');
    game.MouseMove(g.x, g.y);
    EXPECT_TRUE(game.HandCursor());
    // A point away from the keys, to show that the hand also goes away again.
    game.MouseMove(600, 200);
    EXPECT_FALSE(game.HandCursor());
    game.Click(g.x, g.y);
    StepUntilLanded();
    EXPECT_FALSE(f().Round->Bottles->HasStandingLetter('G'));
    EXPECT_EQ(f().Round->Keyboard.KeyState('G'), TKeyboard::ksUsed);
}

TEST_F(RoundTest, NothingButALetterEverPicks) {
    Start(OnePhrase("GOLD RUSH"));
    // Space is not in this list because it has a meaning of its own in a round: it pauses.
    for (const char* typed : {"1", "-", "'", "?", "\t", "#"}) {
        game.Type(typed);
        game.Step(3);
    }
    EXPECT_EQ(f().Round->Keyboard.FreeKeys().size(), 26u);
    EXPECT_EQ(f().Round->Bullet.BulletsLeft, 6);
    // Must be empty before the next letter is typed, so that the O below is the only shot.
    EXPECT_TRUE(f().Round->Rowdy->PendingLetters().empty());
    // Lower case and accents arrive as the letter.
    game.Type("\xC3\xB6");  // o with diaeresis
    StepUntilLanded();
    EXPECT_FALSE(f().Round->Bottles->HasStandingLetter('O'));
}

TEST_F(RoundTest, ClickUnderTheRoundsMenuDoesNotReachTheRound) {
    Start(OnePhrase("GOLD RUSH"));
    game.Click(f().Round->PanelMenuLink.Left + 5, f().Round->PanelMenuLink.Top + 5);
    // The click on the link has to open the menu first; otherwise the click on G would rightly
    // reach the round.
    ASSERT_EQ(game.Scene(), gsPanelMenu);
    const SDL_Point g = KeyCentre('G');
    game.Click(g.x, g.y);
    game.Type("O");
    // Enough frames for a pick that slipped through to mark its key and land its shot.
    game.Step(20);
    EXPECT_EQ(f().Round->Keyboard.KeyState('G'), TKeyboard::ksFree);
    EXPECT_EQ(f().Round->Keyboard.KeyState('O'), TKeyboard::ksFree);
    EXPECT_TRUE(f().Round->Bottles->HasStandingLetter('G'));
}

TEST_F(RoundTest, SpacePausesOnlyInARound) {
    // In the menu the same key must leave the scene alone.
    game.Type(" ");
    EXPECT_EQ(game.Scene(), gsMenu);
    Start(OnePhrase("GOLD RUSH"));
    game.Type(" ");
    EXPECT_EQ(game.Scene(), gsPaused);
    // The fuse stands still while paused.
    const int left = f().Round->DynamiteTimer.Remaining();
    game.Step(10);
    EXPECT_EQ(f().Round->DynamiteTimer.Remaining(), left);
    game.Type("G");
    game.Step();
    EXPECT_EQ(f().Round->Keyboard.KeyState('G'), TKeyboard::ksFree);
    game.Type(" ");
    EXPECT_EQ(game.Scene(), gsMainGame);
    EXPECT_EQ(f().Round->RoundState(), TRoundState::rsLive);
}

TEST_F(RoundTest, ChallengersTurnRefusesThePlayersPicks) {
    RoundSetup s = OnePhrase("GOLD RUSH");
    s.Mode = gmVersusComputer;
    Start(s);
    // Hands over the turn by plain assignment, so no shot has to land first.
    f().Round->ActiveTurn = TActiveTurn::atLeft;
    game.Type("G");
    const SDL_Point o = KeyCentre('O');
    game.Click(o.x, o.y);
    game.Step(20);
    // One refusal for the typed G and one for the clicked O; both ways of picking answer with the
    // same sound and leave the keys free.
    EXPECT_EQ(game.Sounds().CountPlayed("NoBullet"), 2);
    EXPECT_EQ(f().Round->Keyboard.FreeKeys().size(), 26u);
    // F12 opens no guess in a duel.
    game.KeyDown(SDLK_F12);
    EXPECT_EQ(game.Scene(), gsMainGame);
}

// ---- the place ------------------------------------------------------------

TEST_F(RoundTest, ShelfHeroAndHelpersFollowThePlace) {
    struct Case {
        TBackgroundKind kind;
        int bottlesX, upY, bottomY, heroLeft, heroTop, shadowPattern;
    };
    const Case cases[] = {
        {TBackgroundKind::bgOrdinaryBar, 190, 55, 119, 350, 164, 1},
        {TBackgroundKind::bgVillage, 185, 43, 103, 332, 160, 0},
        {TBackgroundKind::bgIndianPlace, 223, 29, 92, 388, 161, 2},
        {TBackgroundKind::bgFancyBar, 130, 64, 128, 273, 165, 3},
        {TBackgroundKind::bgLostTown, 120, 51, 113, 252, 161, 4},
        {TBackgroundKind::bgMine, 127, 70, 131, 285, 164, 5},
    };
    for (const Case& c : cases) {
        // No round is started: setting the kind alone must move the shelf, the hero and the
        // helpers together.
        f().Round->Background.SetKind(c.kind);
        // Everything on the shelf stands on the stage's one shelf.
        const SDL_Point top1 = f().Round->Bottles->CellCorner(1, 1);
        EXPECT_EQ(top1.x, c.bottlesX + 20);
        EXPECT_EQ(top1.y, c.upY);
        EXPECT_EQ(f().Round->Bottles->CellCorner(2, 16).y, c.bottomY);
        EXPECT_EQ(f().Round->Rowdy->Left, c.heroLeft);
        EXPECT_EQ(f().Round->Rowdy->Top, c.heroTop);
        EXPECT_EQ(f().Round->ComboInfo.Left1(), c.bottlesX - 37);
        EXPECT_EQ(f().Round->ComboInfo.Top2(), c.bottomY + 10);
        EXPECT_EQ(f().Round->ComboInfo.Left2(), c.bottlesX + 16 * 21 - 22);
        EXPECT_EQ(f().Round->Bartender.LeftMost(), c.bottlesX - 21);
        EXPECT_EQ(f().Round->Bartender.Top(), c.upY + 42);
        EXPECT_EQ(f().Round->DroppingBottles->DropBottomLimit(), c.bottomY + 50);
        EXPECT_EQ(f().Round->ArrangingBottles->CellEdge(1), c.bottlesX);
        EXPECT_EQ(f().Round->BottleScore->Shelf().BottomBottlesY, c.bottomY);
        EXPECT_EQ(f().Round->BottlePieces->BackgroundKind(), c.kind);
        EXPECT_EQ(PlaceLayout(c.kind).StandShadowPattern, c.shadowPattern);
    }
}

TEST_F(RoundTest, EveryPlaceDrawsAWholeRound) {
    // The cast needs the kinds to be numbered from 0 without gaps up to kBackgroundKindCount.
    for (int k = 0; k < kBackgroundKindCount; ++k) {
        RoundSetup s = OnePhrase("GOLD RUSH");
        s.Place = TBackgroundKind(k);
        // The intro is played as well, so that the bartender is drawn in every place too.
        game.StartRound(s, false);
        ASSERT_TRUE(game.RunUntilLive()) << k;
        Shoot('G');
        // Adds an explosion to the picture; what counts is the check at the end, that no place
        // reported an error.
        f().Round->DynamiteExploded(SDL_Point{300, 100});
        game.Step(30);
    }
    EXPECT_TRUE(game.Messages().Errors.empty()) << game.Messages().Errors.front();
}

namespace {
// Folds the pixels row by row into one number with xor and multiply. The order of the pixels
// matters, so the same colours moved by a pixel change the sum too, and the overflow is the
// defined wrap of unsigned arithmetic. An empty rectangle returns the start value.
std::uint64_t Checksum(GameHarness& game, SDL_Rect r) {
    std::uint64_t sum = 1469598103934665603ull;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) sum = (sum ^ game.PixelAt(x, y)) * 1099511628211ull;
    return sum;
}
}  // namespace

TEST_F(RoundTest, TheQuakeShakesThePlaceButNotTheFrameOrTheControls) {
    Start(OnePhrase("GOLD RUSH"));
    // A running fuse would change the picture by itself and could end the round during the
    // comparison.
    f().Round->DynamiteTimer.Paused = true;
    const SDL_Rect place{30, 60, 100, 100};       // the window of the saloon
    const SDL_Rect controls{0, 370, 640, 110};    // the counter board and the keys
    // Draws the resting frame that both checksums are taken from.
    game.Step();
    const std::uint64_t placeStill = Checksum(game, place);
    const std::uint64_t controlsStill = Checksum(game, controls);
    f().Round->BackgroundQuake->Start();
    bool shaken = false;
    for (int i = 0; i < 20 && !shaken; ++i) {
        game.Step();
        // A frame with no offset looks like the resting one, so it proves nothing and is passed
        // over.
        if (f().Round->BackgroundQuake->OffsetX == 0 && f().Round->BackgroundQuake->OffsetY == 0) continue;
        shaken = true;
        EXPECT_NE(Checksum(game, place), placeStill);
        EXPECT_EQ(Checksum(game, controls), controlsStill);
    }
    // Without this the test would pass even if no frame had been shaken and nothing compared.
    EXPECT_TRUE(shaken);
}

TEST_F(RoundTest, TopicThatCannotBeWrittenBackIsToldOnceAndStillPlays) {
    Start(OnePhrase("GOLD RUSH"));
    // The folder goes away: the pick's usage mark cannot be written back.
    std::filesystem::remove_all(f().Folders.defTopics);
    f().Round->StartRound();
    ASSERT_EQ(game.Messages().Errors.size(), 1u);
    EXPECT_NE(game.Messages().Errors[0].find("One Phrase"), std::string::npos)
        << game.Messages().Errors[0];
    // The round must show the phrase that the list has picked, although the mark for it could not
    // be saved.
    EXPECT_EQ(f().Round->Bottles->AssignedWordUp(), f().Round->WordList->CurrentUpWord());
    EXPECT_TRUE(game.RunUntilLive());
    game.Step(10);
    // Playing on must not repeat the message, so the count is taken a second time.
    EXPECT_EQ(game.Messages().Errors.size(), 1u);
}

TEST_F(RoundTest, DuelistsStandApartExceptInTheMine) {
    // The mode has to be set before the kind, because the hero's place is worked out when the kind
    // changes. In the Indian place he now stands at 433, 160, against 388, 161 outside a duel; in
    // the mine both give 285, 164.
    f().GameMode = gmVersusComputer;
    f().Round->Background.SetKind(TBackgroundKind::bgIndianPlace);
    EXPECT_EQ(f().Round->Rowdy->Left, 433);
    EXPECT_EQ(f().Round->Rowdy->Top, 160);
    f().Round->Background.SetKind(TBackgroundKind::bgMine);
    EXPECT_EQ(f().Round->Rowdy->Left, 285);
    EXPECT_EQ(f().Round->Rowdy->Top, 164);
}

// ---- pictures ---------------------------------------------------------------

// Saves the moments of a round as pictures when SAGERUN_ROUND_CAPTURES names
// a folder; otherwise there is nothing to look at.
TEST_F(RoundTest, CapturesForTheEye) {
    const char* folder = std::getenv("SAGERUN_ROUND_CAPTURES");
    // The skip leaves the test here, so without the folder no round is played and no file is
    // written.
    if (!folder) GTEST_SKIP() << "set SAGERUN_ROUND_CAPTURES to a folder to save the pictures";
    const std::filesystem::path out = folder;
    std::filesystem::create_directories(out);
    RoundSetup s = OnePhrase("THE GOLDEN", "NUGGET SALOON");
    game.StartRound(s, false);
    ASSERT_TRUE(StepUntil([&] { return f().Round->Bartender.Position().x < 420; }));
    game.SaveFrame(out / "intro.png");
    ASSERT_TRUE(game.RunUntilLive());
    for (char c : std::string("EOTN")) Shoot(c);
    // The two letters are typed a few frames apart and the picture is taken before
    // StepUntilLanded, to catch the shooting itself.
    game.Type("L");
    game.Step(2);
    game.Type("S");
    game.Step(3);
    game.SaveFrame(out / "shooting.png");
    StepUntilLanded();
    game.Step(2);
    game.SaveFrame(out / "pieces.png");
    f().Round->DynamiteExploded(SDL_Point{330, 90});
    game.Step(5);
    game.SaveFrame(out / "explosion.png");
    for (char c : game.PhraseLetters()) Shoot(c);
    // The result is not checked, so a picture is saved even if the caption never comes to rest.
    StepUntil([&] { return f().Round->ScreenComment->Phase() == TScreenComment::cpStaying; });
    game.SaveFrame(out / "won.png");
    StepUntil([&] { return f().Round->RoundState() == TRoundState::rsLive; });
    // Stops as soon as the round is lost; the limit of 12 only keeps the loop finite, whatever
    // number of bullets the phrase brings.
    for (int miss = 0; miss < 12 && f().Round->RoundState() == TRoundState::rsLive; ++miss)
        Shoot(game.MissingLetter(miss));
    StepUntil([&] { return f().Round->ScreenComment->Phase() == TScreenComment::cpStaying; });
    game.SaveFrame(out / "lost.png");
    // The fuse burns down in the village.
    s.Place = TBackgroundKind::bgVillage;
    s.FuseTime = 1500;
    game.StartRound(s);
    Shoot('G');
    StepUntil([&] { return f().Round->RoundState() == TRoundState::rsEnded; });
    // A few frames later the explosions have had time to show.
    game.Step(4);
    game.SaveFrame(out / "timeup.png");
}
