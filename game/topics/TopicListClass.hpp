#pragma once
// TTopicList: the topic lines of the browser, eight rows at a time, with the
// selected topic as its result.
//
// Nine categories of up to 150 lines each. Categories 1..6 come from the
// built-in table, 7 and 8 from a scan of the extra topics and of the player's
// own topics, 9 (the random topic list) has no lines. A line keeps the real
// file of its topic: only the text it shows is cut to fit.
//
// The selection is a line of the current category (SelectedIdx); the window
// (TopItem) follows it when the selection steps, and may be scrolled away
// from it with the mouse wheel: the highlight then is out of sight, but the
// topic stays chosen.

#include <SDL_keycode.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetNames.hpp"
#include "GeneralDataClass.hpp"
#include "gfx/StageObject.hpp"
#include "topics/BuiltInTopics.hpp"
#include "topics/TopicFolderScan.hpp"
#include "widgets/ScreenObject.hpp"

namespace sagerun {

inline constexpr int kTopicListRows = 8;
inline constexpr std::size_t kMaxLineText = 50;
inline constexpr const char* kRandomListTopicName = "[ RANDOM LIST ]";

struct TTopicLine {
    std::string Text;            // what the row shows (at most 50 characters); empty: blank
    bool IsTopic = true;         // false: a section header, never selected
    std::string Topic;           // the topic's name, its key in its folder
    std::filesystem::path File;  // the real file of the topic
    bool Selectable() const { return IsTopic && !Text.empty(); }
};

class TTopicList : public TStageObject, public TScreenObject {
   public:
    TTopicList();

    std::string SelectedSound = snd::Tik;
    int Left = 462, Top = 194;
    std::string FontImg = img::TopicListFont;
    std::string YellowFontImg = img::TopicListFontYellow;
    std::string SelectionImg = img::TopicListSelection;
    std::string RandomTopicTextImg = img::RandomTopicText;
    int ItemWidth = 154;
    int ItemHeight = 19;
    bool Visible = true;
    int SelectionXAdjust = -3;
    int SelectionYAdjust = 2;
    bool DarkSelector = false;  // the darker bar of the career map

    // The three topic folders; the result is computed again.
    void SetFolders(const std::filesystem::path& defaultTopics,
                    const std::filesystem::path& miscTopics,
                    const std::filesystem::path& myTopics);
    // Fills category 7 or 8 from its folder; what the scan found and left.
    TTopicScan ScanTopicFolder(int category);

    int CategoryIdx() const { return category_; }
    // Shows the category from its first selectable line on.
    void SetCategoryIdx(int category);
    void SetTopicType(TTopicTypes type);
    TTopicTypes GetTopicType();
    TTopicTypes TopicType() const { return topicType_; }

    void UpdateSelection();
    const std::string& SelTopicName() const { return selTopicName_; }
    const std::filesystem::path& SelTopicFileName() const { return selTopicFileName_; }

    // The visible window.
    int TopItem() const { return topItem_; }
    // The highlighted row 1..8, or 0 when the selected line is not in sight.
    int SelRow() const;
    int SelectedIdx() const { return selectedIdx_[category_ - 1]; }
    const TTopicLine& Line(int category, int line) const;
    // The last non-blank line of the category (0 when it has none).
    int LastLine(int category) const;

    // The mouse: a selectable line under the point is chosen (any button).
    void ClickAt(int x, int y);
    void HoverAt(int x, int y);
    // Stepping moves to the nearest selectable line and scrolls it into
    // sight; no sound. False when nothing changed.
    bool SelectNext();
    bool SelectPrevious();
    void SelectFirst();
    void SelectLast();
    void SelectPage(int direction);  // a window's height down (+1) or up (-1)
    // Moves the window by whole lines; the selection stays.
    void ScrollBy(int lines);

    // The text as it is drawn: narrower text is centred (the offset), wider
    // text is cut and ended with "..".
    struct TFitted {
        std::string Text;
        int Offset = 0;
    };
    TFitted Fit(const std::string& text) const;
    static int GlyphWidth(char c);
    static int GlyphFrame(char c);  // -1: no glyph

    void Draw() override;
    void MouseMove(int x, int y) override { HoverAt(x, y); }
    void MouseDown(int, int x, int y) override { ClickAt(x, y); }
    void MouseWheel(int x, int y, int notches) override;
    void KeyDown(SDL_Keycode key, Uint16 modifiers) override;

   private:
    using TLines = std::vector<TTopicLine>;
    int RowAt(int x, int y) const;  // the row under the point, 0 when none
    bool Selectable(int line) const;
    void MoveTo(int line);
    void FillBuiltIn();

    std::array<TLines, kTopicCategoryCount> lines_;
    std::array<int, kTopicCategoryCount> selectedIdx_{};
    int category_ = 1;
    int topItem_ = 1;
    TTopicTypes topicType_ = TTopicTypes::tpDefault;
    std::filesystem::path defaultTopics_, miscTopics_, myTopics_;
    std::string selTopicName_;
    std::filesystem::path selTopicFileName_;
};

}  // namespace sagerun
