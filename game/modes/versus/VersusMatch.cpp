// The versus match: its start from the selection, the setup of the two kinds
// of match, the winning scenes with the tally, and what follows them.

#include <cctype>

#include "GamePaths.hpp"
#include "AssetNames.hpp"
#include "modes/duel/DuelArea.hpp"
#include "records/GameOverArea.hpp"
#include "modes/versus/VersusArea.hpp"
#include "records/HallOfFameArea.hpp"
#include "round/PlaceLayout.hpp"
#include "scenery/LocationChooserArea.hpp"
#include "shell/Game.hpp"
#include "topics/TopicArea.hpp"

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
    auto& topics = form_.Area<TTopicArea>();
    const std::optional<TRoundTopic> topic = topics.ChosenTopic();
    if (!topic) {
        topics.ShowNoTopicMessage(gsVsCharacterSel);
        return;
    }
    TRound& round = *form_.Round;
    if (topic->Type != TTopicTypes::tpRandomList) round.WordList->LoadTopic(topic->FileName);
    // The tallies count the matches played since the players came from
    // the selection; a count left unwritten (a match left through the panel
    // menu) goes to the hall of fame first.
    RecordComputerTally();
    HumanTally.ResetCounts();
    ComputerTally.ResetCounts();
    TLevelPlan plan;
    plan.Topic = *topic;
    if (VersusComputerChosen) {
        // The hero against the chosen challenger, at the challenger's home;
        // the player begins.
        plan.Place = ChallengersPlace(Challengers.CharType);
        plan.FirstTurn = TActiveTurn::atRight;
    } else {
        // The two players' gunslingers at the chosen place; the coin decides
        // who begins.
        plan.Place = HumanMatchPlace();
        plan.FirstTurn = TActiveTurn::atLeft;
        plan.HeroShown = false;
    }
    StartMatch(plan);
}

// Another match with the same sides at the same place; the side that won the
// last round begins (no new toss).
void TVersusArea::PlayAgain() {
    TRound& round = *form_.Round;
    TLevelPlan plan;
    plan.Topic = round.RoundTopic;
    plan.Place = round.Place();
    plan.FirstTurn = round.ActiveTurn;
    plan.HeroShown = VersusComputerChosen;
    StartMatch(plan, false);
}

// A match from its start: the round as the plan says, the turn marker and the
// score bar empty, nobody celebrating; against the computer the first round
// starts at once, between two players the coin is tossed first.
void TVersusArea::StartMatch(const TLevelPlan& plan, bool toss) {
    TRound& round = *form_.Round;
    TDuelArea& duel = Duel();
    form_.GameMode = VersusComputerChosen ? gmVersusComputer : gmVersusHuman;
    round.StartLevel(plan);
    TossCoin.Visible = false;
    HumanTally.Visible = ComputerTally.Visible = false;
    VSPlayAgainLink.SetVisible(false);
    VSEndGameLink.SetVisible(false);
    duel.TurnInfo.Visible = true;
    duel.TurnInfo.ResetMeter();
    duel.TurnInfo.StopMeter();
    duel.VersusBar.MaxDots = kMatchStars;
    duel.VersusBar.Visible = true;
    duel.VersusBar.ResetWins();
    LeftCharacter.EndCelebration();
    RightCharacter.EndCelebration();
    duel.Challenger.ResetPose();
    if (VersusComputerChosen) {
        duel.Challenger.Visible = true;
        LeftCharacter.Visible = RightCharacter.Visible = false;
        ActiveControl.Visible = false;
        duel.Challenger.SetBanditType(Challengers.CharType);
        duel.VersusBar.LeftCharPic = CharacterOfBandit(Challengers.CharType);
        duel.VersusBar.RightCharPic = TVersusCharTypes::chRowdy;
    } else {
        duel.Challenger.Visible = false;
        LeftCharacter.Visible = RightCharacter.Visible = true;
        ActiveControl.Visible = true;
        if (toss) {
            LeftCharacter.SetCharacterType(Characters.Player1CharType);
            RightCharacter.SetCharacterType(Characters.Player2CharType);
        }
        duel.VersusBar.LeftCharPic = LeftCharacter.CharacterType();
        duel.VersusBar.RightCharPic = RightCharacter.CharacterType();
    }
    // The marker goes to the side that begins; the caption of that turn is
    // not shown (the round's own captions come with the round).
    duel.TurnInfo.SetActiveTurn(plan.FirstTurn);
    round.ScreenComment->ClearComment();
    form_.GameScene.SetValue(gsMainGame);
    if (VersusComputerChosen || !toss) {
        round.StartRound();
    } else {
        // The shelf waits for the coin: the bartender's bottles stand ready.
        round.ArrangingBottles->Visible = true;
        round.PlaceTopicCaption();
        round.TopicCaption.SetText(UpperCase(round.RoundTopic.Name));
        TossCoin.P1CharType = LeftCharacter.CharacterType();
        TossCoin.P2CharType = RightCharacter.CharacterType();
        TossCoin.Visible = true;
        TossCoin.Toss();
    }
    PlayPlaceMusic();
}

TBackgroundKind TVersusArea::HumanMatchPlace() {
    return form_.Area<TLocationChooserArea>().ChosenPlace(*form_.Host.Random);
}

void TVersusArea::PlayPlaceMusic() {
    form_.Music().PlayTrack(PlaceLayout(form_.Round->Place()).MusicKind);
}

// ---- the end of a match -----------------------------------------------------

void TVersusArea::MatchOver(bool computer, TActiveTurn winner) {
    if (computer) {
        // The count belongs to the player who won it, whoever is chosen
        // by the time it is written.
        tallyPending_ = true;
        tallyPlayer_ = form_.SelectedPlayerName;
        std::string picture = pic::CompWinRowdy;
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

// The player's matches won against the computer since the selection, once.
void TVersusArea::RecordComputerTally() {
    if (!tallyPending_) return;
    tallyPending_ = false;
    if (tallyPlayer_)
        form_.Area<TGameOverArea>().RecordResult(hfVersusComputer, ComputerTally.RowdyWinsCount,
                                                   *tallyPlayer_);
}

// Closing the game on a winning scene or in a later match keeps the count.
std::string TVersusArea::Closing() {
    RecordComputerTally();
    return {};
}

void TVersusArea::EndGame() {
    RecordComputerTally();
    form_.Round->LeaveRound();
    VSPlayAgainLink.SetVisible(false);
    VSEndGameLink.SetVisible(false);
    HumanTally.Visible = ComputerTally.Visible = false;
    form_.GameScene.SetValue(gsMenu);
}

// The game's hall of fame, the one every screen shows.
THighScores& TVersusArea::HallOfFame() {
    return form_.Area<THallOfFameArea>().HighScores;
}

}  // namespace sagerun
