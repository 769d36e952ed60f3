// The versus match: its start from the selection, the setup of the two kinds
// of match, the winning scenes with the tally, and what follows them.

#include <cctype>

#include "AssetNames.hpp"
#include "GamePaths.hpp"
#include "modes/common/DuelArea.hpp"
#include "modes/versus/VersusArea.hpp"
#include "round/PlaceLayout.hpp"
#include "modes/common/GameOverScreenClass.hpp"
#include "records/HallOfFameScreenClass.hpp"
#include "scenery/LocationChooserClass.hpp"
#include "shell/UMain.hpp"
#include "topics/TopicScreensClass.hpp"

namespace sagerun {

namespace {

std::string UpperCase(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Each challenger fights at home.
TBackgroundKind ChallengersPlace(TBanditTypes type) {
    switch (type) {
        case TBanditTypes::bdOldman: return TBackgroundKind::bgFancyBar;
        case TBanditTypes::bdIndian: return TBackgroundKind::bgIndianPlace;
        case TBanditTypes::bdMexican: return TBackgroundKind::bgOrdinaryBar;
        case TBanditTypes::bdBoss:
        case TBanditTypes::bdBarrel: break;
    }
    return TBackgroundKind::bgLostTown;
}

// The last word of a winning scene's picture: the winner's name.
const char* CharacterName(TVersusCharTypes type) {
    switch (type) {
        case TVersusCharTypes::chRowdy: return "Rowdy";
        case TVersusCharTypes::chMexican: return "Mexican";
        case TVersusCharTypes::chIndian: return "Indian";
        case TVersusCharTypes::chOldman: return "Oldman";
        case TVersusCharTypes::chBoss: break;
    }
    return "Boss";
}

}  // namespace

// ---- the start --------------------------------------------------------------

void TVersusArea::StartVersus() {
    auto& topics = form_.Area<TTopicScreens>();
    const std::optional<TRoundTopic> topic = topics.ChosenTopic();
    if (!topic) {
        topics.ShowNoTopicMessage(gsVsCharacterSel);
        return;
    }
    TRound& round = *form_.Round;
    if (topic->Type != TTopicTypes::tpRandomList) round.WordList->LoadTopic(topic->FileName);
    round.RoundTopic = *topic;
    round.WordList->SetWordLengthType(TWordLengthTypes::leAny);
    // The tallies count the matches played since the players came from
    // the selection; a count left unwritten (a match left through the panel
    // menu) goes to the hall of fame first.
    RecordComputerTally();
    HumanTally.ResetCounts();
    ComputerTally.ResetCounts();
    SetUpMatch();
    if (VersusComputerChosen)
        SetUpComputerMatch();
    else
        SetUpHumanMatch();
}

// What both kinds of match start from: no bullets, no fuse, no guess
// button; the turn marker and the score bar empty; nobody celebrating.
void TVersusArea::SetUpMatch() {
    TRound& round = *form_.Round;
    TDuelArea& duel = Duel();
    form_.Rules().ArrangeControls(round);
    round.DynamiteTimer.Paused = true;
    round.ScreenComment->ClearComment();
    round.ArrangingBottles->ResetArranging();
    round.Paused = false;
    round.LaunchingBullet.ClearBullets();
    round.Background.SetMineDark(false);
    TossCoin.Visible = false;
    duel.TurnInfo.Visible = true;
    duel.TurnInfo.SetActiveTurn(TActiveTurn::atLeft);
    duel.TurnInfo.ResetMeter();
    duel.TurnInfo.StopMeter();
    HumanTally.Visible = ComputerTally.Visible = false;
    VSPlayAgainLink.SetVisible(false);
    VSEndGameLink.SetVisible(false);
    duel.VersusBar.Visible = true;
    duel.VersusBar.ResetWins();
    LeftCharacter.EndCelebration();
    RightCharacter.EndCelebration();
    duel.Challenger.ResetPose();
    round.Rowdy->EndPose();
}

// The hero against the chosen challenger, at the challenger's home; the
// player begins.
void TVersusArea::SetUpComputerMatch() {
    TRound& round = *form_.Round;
    TDuelArea& duel = Duel();
    round.Rowdy->Visible = true;
    duel.Challenger.Visible = true;
    LeftCharacter.Visible = RightCharacter.Visible = false;
    ActiveControl.Visible = false;
    duel.TurnInfo.SetActiveTurn(TActiveTurn::atRight);
    duel.Challenger.SetBanditType(Challengers.CharType);
    duel.VersusBar.LeftCharPic = CharacterOfBandit(Challengers.CharType);
    duel.VersusBar.RightCharPic = TVersusCharTypes::chRowdy;
    round.SetPlace(ChallengersPlace(Challengers.CharType));
    form_.GameScene.SetValue(gsMainGame);
    round.StartRound();
    PlayPlaceMusic();
}

TBackgroundKind TVersusArea::HumanMatchPlace() {
    RandomSource& random = *form_.Host.Random;
    const TBackgroundKind chosen = form_.Area<TLocationChooser>().ChosenPlace(random);
    if (chosen <= TBackgroundKind::bgLostTown) return chosen;
    return TBackgroundKind(random.RandInt(int(TBackgroundKind::bgLostTown) + 1));
}

// The two players' gunslingers at the chosen place; the coin decides who
// begins, and its landing starts the first round.
void TVersusArea::SetUpHumanMatch() {
    TRound& round = *form_.Round;
    TDuelArea& duel = Duel();
    round.Rowdy->Visible = false;
    duel.Challenger.Visible = false;
    LeftCharacter.Visible = RightCharacter.Visible = true;
    TossCoin.Visible = true;
    ActiveControl.Visible = true;
    round.Keyboard.Enabled = false;
    round.Bottles->Visible = false;
    round.ArrangingBottles->Visible = true;
    LeftCharacter.SetCharacterType(Characters.Player1CharType);
    RightCharacter.SetCharacterType(Characters.Player2CharType);
    duel.VersusBar.LeftCharPic = Characters.Player1CharType;
    duel.VersusBar.RightCharPic = Characters.Player2CharType;
    round.SetPlace(HumanMatchPlace());
    round.PlaceTopicCaption();
    round.TopicCaption.SetText(UpperCase(round.RoundTopic.Name));
    TossCoin.P1CharType = Characters.Player1CharType;
    TossCoin.P2CharType = Characters.Player2CharType;
    TossCoin.Toss();
    form_.GameScene.SetValue(gsMainGame);
    PlayPlaceMusic();
}

void TVersusArea::PlayPlaceMusic() {
    form_.Music().PlayTrack(PlaceLayout(form_.Round->Place()).MusicKind);
}

// ---- the end of a match -----------------------------------------------------

void TVersusArea::MatchOver(bool computer, TActiveTurn winner) {
    if (computer) {
        tallyPending_ = true;
        std::string picture = "CompWinRowdy.dat";
        if (winner == TActiveTurn::atRight) {
            ++ComputerTally.RowdyWinsCount;
        } else {
            ++ComputerTally.ChallengerWinsCount;
            picture = std::string("CompWin") +
                      CharacterName(CharacterOfBandit(Duel().Challenger.BanditType())) + ".dat";
        }
        NewHallOfFame = form_.SelectedPlayerName.has_value() &&
                        HallOfFame()
                            .Judge(hfVersusComputer, form_.PlayerName(),
                                   ComputerTally.RowdyWinsCount)
                            .Qualifies;
        ShowWinningScene(gsVsCompWinning, ComputerTally, picture);
        return;
    }
    const bool left = winner == TActiveTurn::atLeft;
    HumanTally.P1CharType = LeftCharacter.CharacterType();
    HumanTally.P2CharType = RightCharacter.CharacterType();
    ++(left ? HumanTally.P1WinsCount : HumanTally.P2WinsCount);
    const TVersusCharacter& won = left ? LeftCharacter : RightCharacter;
    ShowWinningScene(gsVsHumanWinning, HumanTally,
                     std::string("HumWin") + CharacterName(won.CharacterType()) + ".dat");
}

void TVersusArea::ShowWinningScene(TGameSceneValues scene, TVSStatistics& tally,
                                   const std::string& picture) {
    winningPicture_ = picture;
    VSPlayAgainLink.SetVisible(false);
    VSEndGameLink.SetVisible(false);
    tally.Visible = true;
    tally.StartReveal();
    form_.GameScene.SetValue(scene);
}

// Another match with the same sides; the side that won the last round
// begins (no new toss).
void TVersusArea::PlayAgain() {
    TRound& round = *form_.Round;
    TDuelArea& duel = Duel();
    VSPlayAgainLink.SetVisible(false);
    VSEndGameLink.SetVisible(false);
    HumanTally.Visible = ComputerTally.Visible = false;
    round.ScreenComment->ClearComment();
    duel.VersusBar.ResetWins();
    if (VersusComputerChosen) {
        duel.Challenger.ResetPose();
        round.Rowdy->EndPose();
    } else {
        LeftCharacter.EndCelebration();
        RightCharacter.EndCelebration();
    }
    form_.GameScene.SetValue(gsMainGame);
    round.StartRound();
    duel.TurnInfo.ResetMeter();
    duel.TurnInfo.StopMeter();
    PlayPlaceMusic();
}

// The player's matches won against the computer since the selection, once.
void TVersusArea::RecordComputerTally() {
    if (!tallyPending_) return;
    tallyPending_ = false;
    if (form_.SelectedPlayerName.has_value())
        form_.Area<TGameOverScreen>().RecordResult(hfVersusComputer, ComputerTally.RowdyWinsCount);
}

// Closing the game on a winning scene or in a later match keeps the count.
std::string TVersusArea::Closing() {
    RecordComputerTally();
    return {};
}

void TVersusArea::EndGame() {
    RecordComputerTally();
    VSPlayAgainLink.SetVisible(false);
    VSEndGameLink.SetVisible(false);
    HumanTally.Visible = ComputerTally.Visible = false;
    form_.GameScene.SetValue(gsMenu);
}

// The game's hall of fame, the one every screen shows.
THighScores& TVersusArea::HallOfFame() {
    return form_.Area<THallOfFameScreen>().HighScores;
}

}  // namespace sagerun
