/*
 * Ties the versus mode together: the constructor places the links, gives the pieces their stage
 * and joins their callbacks, and DescribeScreens lists what the selection and the two winning
 * scenes show. VersusComputerChosen is the shared switch; ChooseComputer sets it and brings links,
 * choosers, game mode and picture into line with it. In a match between two players the coin's
 * landing sets the side on turn and the end of its show starts the round. Both kinds of rules
 * report the winner to MatchOver, and a finished tally reveal brings up the links to play again or
 * leave.
 */
#include "modes/versus/VersusArea.hpp"

#include "AssetNames.hpp"
#include "modes/duel/DuelArea.hpp"
#include "records/PlayersArea.hpp"
#include "scenery/LocationChooserArea.hpp"
#include "shell/MenuArea.hpp"
#include "shell/Game.hpp"
#include "topics/TopicArea.hpp"

namespace sagerun {

namespace {
std::string SelectionPicture(bool computer) {
    return computer ? pic::CharSelComp : pic::CharSelHuman;
}
}  // namespace

// TossCoin is declared before form_, so it is built from the parameter and not from the member,
// which is not set yet. Host.Random and Round are dereferenced here and must exist before this
// area does.
TVersusArea::TVersusArea(TGame& form)
    : TossCoin(*form.Host.Random),
      form_(form),
      hallOfFameSign_([this] {
          // The flag is read at each drawing, so the sign follows it without being told.
          if (NewHallOfFame) form_.DrawImage(img::NewHallOfFameText, 320, 325);
      }) {
    form.PlaceLink(StartVersusLink, img::StartVersusLink, 474, 414);
    form.PlaceLink(CharacterSelBackLink, img::CharacterSelBackLink, 20, 449);
    form.PlaceLink(VsCompStillLink, img::VsCompStillLink, -7, 194);
    form.PlaceLink(VsHumanStillLink, img::VsHumanStillLink, -3, 253);
    form.PlaceLink(VSPlayAgainLink, img::VSPlayAgainLink, 298, 260, false, true);
    form.PlaceLink(VSEndGameLink, img::VSEndGameLink, 437, 260, false, true);

    TRound& round = *form.Round;
    // The casts give both pointers one type, which a braced list in a range for needs.
    for (TFigureChooser* chooser : {static_cast<TFigureChooser*>(&Challengers),
                                    static_cast<TFigureChooser*>(&Characters)})
        chooser->SetStage(form.Stage);

    // The players' gunslingers shoot for their sides.
    struct Side {
        TVersusCharacter& character;
        TActiveTurn side;
        int left;
        TVersusCharTypes type;
    };
    for (const Side& s : {Side{LeftCharacter, TActiveTurn::atLeft, 250, TVersusCharTypes::chIndian},
                          Side{RightCharacter, TActiveTurn::atRight, 370,
                               TVersusCharTypes::chMexican}}) {
        s.character.SetStage(form.Stage);
        s.character.Left = s.left;
        s.character.Top = 170;
        s.character.SetCharacterType(s.type);
        s.character.Visible = false;
        // The handler outlives the list that s refers to, so it captures its own copy of the side.
        const TActiveTurn side = s.side;
        s.character.OnShooting = [&round, side](TVersusCharacter&, char letter) {
            round.LetterShotLands(letter, side);
        };
    }

    // The coin decides who begins; when its face has shown, the first round.
    TossCoin.SetStage(form.Stage);
    TossCoin.Visible = false;
    TossCoin.OnGrounded = [this](TTossCoin&, int result) {
        TTurnInfo& turn = Duel().TurnInfo;
        // Agrees with the coin's own reading of the result: 0 shows the face of P1CharType, the
        // left player.
        turn.SetActiveTurn(result == 0 ? TActiveTurn::atLeft : TActiveTurn::atRight);
        turn.ResetMeter();
        // The meter is stopped while the face shows; the round starts only with
        // OnGroundedTimerEnds, about 2000 ms later by default.
        turn.StopMeter();
    };
    TossCoin.OnGroundedTimerEnds = [&round](TTossCoin&, int) { round.StartRound(); };
    ActiveControl.SetStage(form.Stage);
    ActiveControl.Visible = false;

    HumanTally.SetStage(form.Stage);
    HumanTally.Kind = TVSStatsKind::vkVersusHuman;
    HumanTally.StatsPlayerImg = img::VSHumanStatsNames;
    ComputerTally.SetStage(form.Stage);
    ComputerTally.Kind = TVSStatsKind::vkVersusComp;
    ComputerTally.StatsPlayerImg = img::VSCompStatsPlayer;
    // Both winning scenes use the same two links, so either tally may show them.
    for (TVSStatistics* tally : {&HumanTally, &ComputerTally})
        tally->OnTimeToShowButtons = [this](TVSStatistics&) {
            VSPlayAgainLink.SetVisible(true);
            VSEndGameLink.SetVisible(true);
        };

    TDuelArea& duel = Duel();
    duel.Attach(ComputerRules);
    duel.Attach(HumanRules);
    // The rules get plain pointers into this area, so these pieces must exist as long as the rules
    // use them.
    HumanRules.LeftCharacter = &LeftCharacter;
    HumanRules.RightCharacter = &RightCharacter;
    HumanRules.Control = &ActiveControl;
    HumanRules.Coin = &TossCoin;
    ComputerRules.MatchOver = [this](TActiveTurn winner) { MatchOver(true, winner); };
    HumanRules.MatchOver = [this](TActiveTurn winner) { MatchOver(false, winner); };

    form.PlaceLink(VersusLink, img::VersusLink, 350, 216);
    VersusLink.OnClick = [this](TGameLink&) { EnterSelection(); };
    CharacterSelBackLink.OnClick = [&form](TGameLink&) { form.GameScene.SetValue(gsMenu); };
    VsCompStillLink.OnClick = [this](TGameLink&) { ChooseComputer(true); };
    VsHumanStillLink.OnClick = [this](TGameLink&) { ChooseComputer(false); };
    StartVersusLink.OnClick = [this](TGameLink&) { StartVersus(); };
    VSPlayAgainLink.OnClick = [this](TGameLink&) { PlayAgain(); };
    VSEndGameLink.OnClick = [this](TGameLink&) { EndGame(); };

    // A coin in the air lands in no later game.
    round.OnRoundLeft.push_back([this] { TossCoin.Visible = false; });
    // Another player: the count won so far is written for its winner now.
    form.Area<TPlayersArea>().OnPlayerChanged.push_back(
        [this](const std::string&) { RecordComputerTally(); });
}

TDuelArea& TVersusArea::Duel() {
    return form_.Area<TDuelArea>();
}

// Every challenger and gunslinger can be chosen; the kind of match stays
// what it was last time.
void TVersusArea::EnterSelection() {
    form_.Area<TLocationChooserArea>().PrepareForUse(!VersusComputerChosen, false);
    // Enabling comes before ChooseComputer(), whose SelectFirst() takes the first enabled
    // challenger: kMexican once all are on.
    Challengers.EnableAll();
    Characters.EnableAll();
    ChooseComputer(VersusComputerChosen);
    // Coming from another scene, ChooseComputer() ran before the selection was current and so left
    // the picture to the screen's Background.
    form_.GameScene.SetValue(gsVsCharacterSel);
}

// The two still links are a pair of radio buttons; the chooser, the place
// arrows and the selection's picture follow them.
void TVersusArea::ChooseComputer(bool computer) {
    VersusComputerChosen = computer;
    form_.Area<TLocationChooserArea>().SetVisible(!computer);
    VsCompStillLink.Activated = computer;
    VsHumanStillLink.Activated = !computer;
    form_.GameMode = computer ? gmVersusComputer : gmVersusHuman;
    Challengers.Visible = computer;
    Characters.Visible = !computer;
    // Turning to a side also resets its choice: what was picked there before is replaced by the
    // default.
    if (computer)
        Challengers.SelectFirst();
    else
        Characters.ResetChoice();
    // With the selection already on, there is no change of scene to bring the new picture, so it
    // is loaded here.
    if (form_.GameScene.Value() == gsVsCharacterSel)
        form_.LoadBackground(SelectionPicture(computer));
}

void TVersusArea::DescribeScreens(TScreenTable& screens) {
    screens.AddObject(gsSecondMenu, &VersusLink);
    auto& topics = form_.Area<TTopicArea>();
    auto& places = form_.Area<TLocationChooserArea>();
    TScreen& select = screens.Describe(gsVsCharacterSel);
    // Given as a function, so the picture follows the choice at the moment it is asked for, not
    // the one at the time of this call.
    select.Background = [this] { return SelectionPicture(VersusComputerChosen); };
    select.Music = [] { return int(mkMenu); };
    select.DrawsBackground = true;
    select.Enter = [&topics] { topics.EnterSelection(TTopicBrowser::TPlacement::Standard); };
    // Both choosers are listed for good; the one with Visible off draws nothing and ignores hover
    // and clicks, so switching needs no new list.
    select.Objects = TTopicArea::Joined(
        {{&CharacterSelBackLink, &places.Slide, &places.LocationDownLink, &places.LocationUpLink},
         topics.BrowserControls(),
         {&Characters, &Challengers, &VsCompStillLink, &VsHumanStillLink, &StartVersusLink},
         topics.RandomListLinks(),
         topics.MakeTopicObjects()});
    select.EscapeLink = &CharacterSelBackLink;
    // The arrow keys move the choice of the chooser on the stage: the
    // challenger, or player 1's gunslinger.
    select.KeyDown = [this](SDL_Keycode key, Uint16) {
        if (key != SDLK_LEFT && key != SDLK_RIGHT) return;
        const bool left = key == SDLK_LEFT;
        // The switch is asked here because the choosers' step methods do not look at Visible
        // themselves.
        if (VersusComputerChosen)
            left ? Challengers.SelectLeft() : Challengers.SelectRight();
        else
            left ? Characters.SelectLeft() : Characters.SelectRight();
    };

    TScreen& human = screens.Describe(gsVsHumanWinning);
    TScreen& computer = screens.Describe(gsVsCompWinning);
    for (TScreen* won : {&human, &computer}) {
        // Both scenes share winningPicture_, which must be set before the screen asks for it.
        won->Background = [this] { return winningPicture_; };
        won->DrawsBackground = true;
        won->EscapeLink = &VSEndGameLink;
    }
    human.Objects = {&HumanTally, &VSPlayAgainLink, &VSEndGameLink};
    // The hall of fame sign belongs to matches against the computer alone and shows only while
    // NewHallOfFame is set.
    computer.Objects = {&ComputerTally, &hallOfFameSign_, &VSPlayAgainLink, &VSEndGameLink};
}

}  // namespace sagerun
