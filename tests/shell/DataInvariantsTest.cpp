// Every picture and sound the game names is in the built game folder with
// the frames the code needs, and every screen draws; so a missing or
// mis-sized asset fails here and not in front of a player.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../support/BuiltAssets.hpp"
#include "AssetNames.hpp"
#include "GameHarness.hpp"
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

// What the code relies on beyond a picture's mere presence (names are
// checked by the compiler through AssetNames.hpp): frame counts and sizes.
const ImageNeed kImages[] = {
    {img::MenuRowdyEyes, 3},
    {img::TopicInfoFont, 45},
    // The push button: normal, disabled, hovered, pressed, disabled pressed.
    {img::GuessNowButton, 5},
    // The check box: unchecked and checked, each plain and hovered.
    {img::CheckBox, 4},
    // The round's screen frame.
    {img::PanelUp, 1, 640, 35},
    {img::PanelBottom, 1, 640, 115},
    {img::PanelLeft, 1, 16, 330},
    {img::PanelRight, 1, 19, 330},
    {img::StandShadow, 6},  // one pattern per place
    {img::HOFTitles, 3},  // career, single player, versus computer
    {img::GameOverScore, 11},  // digits 0..9 and the dollar sign
    {img::RankAlphabets, 5},  // money ranks 1..5
    // The life of the places: the poses their step strings name.
    {img::HorseRider, 8},
    {img::UmbrellaLady, 4},
    {img::WalkingIndian, 4},
    {img::Birds, 1},
    {img::IndianCanoing, 3},
    {img::Bats, 2},
    {img::RiverFlow, 5},
    {img::Strawball, 12},
    {img::Rain, 1, 8, 12},  // blended into an 8 x 12 rectangle
    {img::FallingLeafGreen, 8},
    {img::FallingLeafYellow, 8},
    {img::Guest01, 4},
    {img::Guest02, 4},
    {img::Guest03, 4},
    {img::Guest04, 4},
    {img::RoseLady, 3},
    {img::Rose, 2},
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
    {"UserSelect.dat", 286, 228},     {"AddUser.dat", 324, 136},    {"DelUserConfirm.dat", 261, 133},
    {"ExpFlash.dat", 608, 335},       {"MineFlash.dat", 608, 335},
};

class DataInvariants : public testing::Test {
protected:
    const ImageList& images = testkit::BuiltCatalogue();
};

}  // namespace

TEST_F(DataInvariants, EveryImageTheGameNamesIsInTheCatalogueAsTheHeaderSays) {
    for (const TImageName& name : kImageNames) {
        const ImageItem* item = images.TryFindImage(name.Name);
        ASSERT_NE(item, nullptr) << name.Name;
        EXPECT_EQ(item->FrameCount(), name.Frames) << name.Name;
        EXPECT_EQ(ImageWidth(*item), name.FrameWidth) << name.Name;
        EXPECT_EQ(ImageHeight(*item), name.FrameHeight) << name.Name;
    }
    testkit::ExpectImagesInCatalogue(images, kImages);
}

TEST_F(DataInvariants, EverySoundTheGameNamesIsInTheCatalogue) {
    const auto sounds = readSoundCatalogue(kGame / "Data-S");
    for (const char* name : kSoundNames) {
        const bool found = std::any_of(sounds.begin(), sounds.end(),
                                       [&](const SoundItemData& s) { return s.name == name; });
        EXPECT_TRUE(found) << name;
    }
    EXPECT_EQ(sounds.size(), std::size(kSoundNames));
}

// Every screen of the screen table: its links show pictures of the catalogue
// with the frames a link draws, and it draws a frame headless without error.
TEST(Screens, EveryScreenDescriptionDrawsAndItsLinksHaveTheirPictures) {
    GameHarness game;
    const ImageList& images = testkit::BuiltCatalogue();
    for (int s = 0; s < kSceneCount; ++s) {
        const auto scene = TGameSceneValues(s);
        SCOPED_TRACE(SceneName(scene));
        EXPECT_TRUE(game.Form().Screens.Described(scene));
        for (TScreenObject* object : game.Form().Screen(scene).Objects) {
            const auto* link = dynamic_cast<const TGameLink*>(object);
            if (!link) continue;
            const ImageItem* item = images.TryFindImage(link->ImageName);
            ASSERT_NE(item, nullptr) << link->ImageName;
            EXPECT_GE(item->FrameCount(), link->NoInactiveImage ? 2 : 3) << link->ImageName;
            EXPECT_EQ(link->Width, ImageWidth(*item)) << link->ImageName;
        }
        game.Form().Area<TTopicArea>().ReturnScene = gsSingleTopicSel;
        game.Form().Guarded([&] { game.Form().GameScene.SetValue(scene); });
        game.Step(2);
        EXPECT_EQ(game.Scene(), scene);
    }
    for (const auto& e : game.Messages().Errors) ADD_FAILURE() << e;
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
