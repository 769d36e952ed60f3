// Every catalogue image and picture the game refers to is in the built game
// folder with enough frames, so a missing or mis-sized asset fails here and
// not in front of a player. Add the names of every new object to these tables.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../support/BuiltAssets.hpp"
#include "CatalogueFile.hpp"
#include "gfx/BackgroundClass.hpp"
#include "gfx/ImageList.hpp"
#include "gfx/Picture.hpp"
#include "shell/MenuRowdyEyesClass.hpp"

using namespace sagerun;
namespace fs = std::filesystem;

namespace {

const fs::path kGame = SAGERUN_GAME_DIR;

using testkit::ImageNeed;

const ImageNeed kImages[] = {
    {"MenuRowdy", 1},
    {"MenuRowdyEyes", 3},
    {"MenuTitle", 1},
    {"TopicInfoFont", 45},
    // Links: normal, hovered, disabled (still links: activated).
    {"RowdysCareerLink", 3},
    {"PlayNowLink", 3},
    {"OptionsLink", 3},
    {"HallOfFameLink", 3},
    {"QuitLink", 3},
    {"ChangePlayerLink", 3},
    {"SinglePlayerModeLink", 3},
    {"VersusLink", 3},
    {"LastBulletLink", 3},
    {"Menu2BackLink", 3},
    {"ClickHereLink", 3},
    {"LastBulletToMenuLink", 3},
    {"LastBulletRestartLink", 3},
    {"MapStartLink", 3},
    {"MapChangeTopicLink", 3},
    {"OKLink", 3},
    {"GameQuitOKLink", 3},
    {"GameQuitCancelLink", 3},
    {"GuessNowOKLink", 3},
    {"OKNameLink", 3},
    {"CancelNameLink", 3},
    {"StartVersusLink", 3},
    {"CharacterSelBackLink", 3},
    {"SaveThenMenuLink", 3},
    {"MakeTopicLink", 3},
    {"PanelMenuLink", 3},
    {"HOFNextModeLink", 3},
    {"GameMenuBackLink", 3},
    {"GameMenuPauseLink", 3},
    {"GameMenuUnpauseLink", 3},
    {"GameMenuOptionsLink", 3},
    {"GameMenuQuitLink", 3},
    {"VSPlayAgainLink", 3},
    {"VSEndGameLink", 3},
    {"RandomTopicEditLink", 3},
    {"SelectRandomTopicLink", 3},
    {"OptionsDoneLink", 3},
    {"CreditsLink", 3},
    {"ContinueCareerLink", 3},
    {"StartNewCareerLink", 3},
    {"NewUserLink", 3},
    {"DeleteUserLink", 3},
    {"SelectUserLink", 3},
    {"VsCompStillLink", 3},
    {"VsHumanStillLink", 3},
    {"AudioDownLink", 3},
    {"AudioUpLink", 3},
    // Links whose normal look is part of the background: hovered, disabled.
    {"ContinueYesLink", 2},
    {"ContinueNoLink", 2},
    // The push button: normal, disabled, hovered, pressed, disabled pressed.
    {"GuessNowButton", 5},
    // The check box: unchecked and checked, each plain and hovered.
    {"CheckBox", 4},
    {"GamePaused", 1},
    // Hall of fame, game over and career victory.
    {"HOFTitles", 3},          // career, single player, versus computer
    {"NewHallOfFameText", 1},
    {"RankAlphabets", 5},      // money ranks 1..5
    // The round's screen frame and what the main form draws on it itself.
    {"PanelUp", 1, 640, 35},
    {"PanelBottom", 1, 640, 115},
    {"PanelLeft", 1, 16, 330},
    {"PanelRight", 1, 19, 330},
    {"PanelTopicTitle", 1},
    {"StandShadow", 6},  // one pattern per place
    // Props of the places drawn by the round's frame.
    {"FancyBarTableMount", 1},
    {"MineCart", 1},
    {"OrdBarPillarUp", 1},
    {"OrdBarPillarBottom", 1},
    {"Fence", 1},
    {"Totem", 1},
    {"Tree", 1},
};

struct PictureNeed {
    const char* file;
    int width, height;
};

const PictureNeed kPictures[] = {
    {"Menu.dat", 640, 480},           {"Story1.dat", 640, 480},     {"Story2.dat", 640, 480},
    {"Story3.dat", 640, 480},         {"Story4.dat", 640, 480},     {"Story5.dat", 640, 480},
    {"Story6.dat", 640, 480},         {"Story7.dat", 640, 480},     {"Map.dat", 640, 480},
    {"GameOver.dat", 640, 480},       {"HallOfFame.dat", 640, 480}, {"SingleTopicSel.dat", 640, 480},
    {"LBTopicSel.dat", 640, 480},     {"CharSelComp.dat", 640, 480}, {"CharSelHuman.dat", 640, 480},
    {"LastBulletWin.dat", 640, 480},  {"Restart.dat", 640, 480},    {"Black.dat", 608, 335},
    {"BGOrdinaryBar.dat", 608, 335},  {"BGVillage.dat", 608, 335},  {"BGIndianPlace.dat", 608, 335},
    {"BGFancyBar.dat", 608, 335},     {"BGLostTown.dat", 608, 335}, {"BGMine.dat", 608, 335},
    {"BGMineDark.dat", 608, 335},
    {"GameMenu.dat", 212, 210},       {"QuitConfirm.dat", 306, 135},
    {"QuitConfirmCareer.dat", 306, 135}, {"QuitProgConfirm.dat", 287, 134},
    {"Credits.dat", 346, 460},        {"Options.dat", 300, 214},
    {"ExpFlash.dat", 608, 335},       {"MineFlash.dat", 608, 335},
};

class DataInvariants : public testing::Test {
protected:
    const ImageList& images = testkit::BuiltCatalogue();
};

}  // namespace

TEST_F(DataInvariants, EveryImageTheGameDrawsIsInTheCatalogue) {
    testkit::ExpectImagesInCatalogue(images, kImages);
}

TEST_F(DataInvariants, StepStringsStayWithinTheirImagesFrames) {
    // The menu eyes play digits 1..3 of a sequence counted from 1.
    const ImageItem& eyes = images.FindImage("MenuRowdyEyes");
    TMenuRowdyEyes probe;
    int highest = -1;
    for (int i = 0; i < 151; ++i) {
        probe.Draw();
        highest = std::max(highest, probe.CurrentFrame());
    }
    EXPECT_LT(highest, eyes.FrameCount());
}

TEST_F(DataInvariants, EveryPictureExistsAtItsSize) {
    for (const auto& need : kPictures) {
        Picture p;
        ASSERT_NO_THROW(p.LoadFromFile(kGame / "DATA" / need.file)) << need.file;
        EXPECT_EQ(p.Width(), need.width) << need.file;
        EXPECT_EQ(p.Height(), need.height) << need.file;
    }
    for (int k = 0; k < kBackgroundKindCount; ++k)
        EXPECT_TRUE(fs::exists(kGame / "DATA" / TBackground::PictureName(TBackgroundKind(k), false)));
}

TEST_F(DataInvariants, TheGameFolderHasItsFolders) {
    for (const char* folder : {"DATA", "DATA/DEFTOPIC", "DATA/MISCTOPIC", "DATA/NARRATION", "MUSIC",
                               "SAVE", "TOPIC", "fsdata", "fscommand", "fonts"})
        EXPECT_TRUE(fs::is_directory(kGame / folder)) << folder;
    EXPECT_TRUE(fs::is_regular_file(kGame / "sagerun"));
    EXPECT_NO_THROW(readSoundCatalogue(kGame / "Data-S"));
}
