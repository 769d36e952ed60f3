/*
 * Holds the lines of every topic category and handles selecting, scrolling and drawing them.
 * Built-in lines are filled in by the constructor, the two folder categories by ScanTopicFolder.
 * Categories and lines count from 1, and a selected line of 0 means none. Each category has its
 * own selected index, but topItem_, the line in the top row, is shared. Whatever changes the
 * selection, the category or the folders must end in UpdateSelection, since the topic name and
 * file name handed to the browser are stored, not worked out on request.
 */
#include "topics/TopicListClass.hpp"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "TopicFile.hpp"
#include "audio/SFXPlayerClass.hpp"
#include "gfx/BackSurface.hpp"
#include "gfx/ImageList.hpp"
#include "widgets/MouseCursor.hpp"

namespace sagerun {

namespace {

// Builds the width table at compile time. A character in none of the sets keeps width 0 and takes
// no room in a line.
constexpr std::array<int, 128> MakeGlyphWidths() {
    std::array<int, 128> w{};
    auto set = [&w](std::string_view chars, int width) {
        for (char c : chars) w[static_cast<unsigned char>(c)] = width;
    };
    set("Il", 3);
    set(" '.i", 4);
    set("()[]", 5);
    set("-1jrt", 6);
    set("f", 7);
    set("235679FJLabhksuz8", 8);
    set("04EPSTUcdegnpqvxy", 9);
    set("BDHKNRXZo", 10);
    set("&ACGVY", 11);
    set("MOQ", 12);
    set("mw", 13);
    set("W", 14);
    return w;
}
constexpr std::array<int, 128> kGlyphWidths = MakeGlyphWidths();

const TTopicLine kBlankLine{};

}  // namespace

TTopicList::TTopicList() {
    // The lines must exist before FillBuiltIn, which writes to them by index.
    for (TLines& lines : lines_) lines.resize(kMaxTopicLines);
    FillBuiltIn();
    SetCategoryIdx(1);
}

void TTopicList::FillBuiltIn() {
    for (int category = 1; category <= kBuiltInCategoryCount; ++category)
        for (const TBuiltInLine& b : BuiltInLines(category)) {
            TTopicLine& line = lines_[category - 1][b.Line - 1];
            line.Text = b.Text;
            // A built-in line without a topic is a heading: it has text, but Draw gives it the
            // yellow font.
            line.IsTopic = !b.Topic.empty();
            line.Topic = b.Topic;
        }
}

void TTopicList::SetFolders(const std::filesystem::path& defaultTopics,
                            const std::filesystem::path& miscTopics,
                            const std::filesystem::path& myTopics) {
    defaultTopics_ = defaultTopics;
    miscTopics_ = miscTopics;
    myTopics_ = myTopics;
    // The file name of a built-in topic is made from the default folder, so the stored one has to
    // be renewed.
    UpdateSelection();
}

TTopicScan TTopicList::ScanTopicFolder(int category) {
    // The other categories have no folder of their own, so their lines are left untouched and an
    // empty result comes back.
    if (category != kMiscCategory && category != kMyTopicsCategory) return {};
    const bool mine = category == kMyTopicsCategory;
    TTopicScan scan = sagerun::ScanTopicFolder(mine ? myTopics_ : miscTopics_,
                                               mine ? kMyTopicExtension : kDefaultTopicExtension);
    TLines& lines = lines_[category - 1];
    // Clears the lines of an earlier scan, so a shorter result leaves no old topics behind it. The
    // scan's default limit equals the number of lines, so the index below stays in range.
    lines.assign(kMaxTopicLines, TTopicLine{});
    for (std::size_t k = 0; k < scan.Topics.size(); ++k) {
        TTopicLine& line = lines[k];
        line.Topic = scan.Topics[k].Name;
        line.File = scan.Topics[k].File;
        // Only the shown text is cut; Topic keeps the full name as the key.
        line.Text = line.Topic.substr(0, kMaxLineText);
    }
    // The replaced lines may have been the ones on show, so the selection starts again from the
    // top.
    if (category == category_) SetCategoryIdx(category_);
    return scan;
}

// ---- category and result ---------------------------------------------------

void TTopicList::SetCategoryIdx(int category) {
    // A number out of range is brought to the nearest category, so 0 becomes 1.
    category_ = std::clamp(category, 1, kTopicCategoryCount);
    topItem_ = 1;
    // Looks for the first selectable line among the rows in sight, passing over headings. It stays
    // 0 when there is none, as in an empty folder category.
    int first = 0;
    for (int line = 1; line <= kTopicListRows && first == 0; ++line)
        if (Selectable(line)) first = line;
    selectedIdx_[category_ - 1] = first;
    GetTopicType();
    UpdateSelection();
}

void TTopicList::SetTopicType(TTopicTypes type) {
    switch (type) {
        case TTopicTypes::tpMisc: SetCategoryIdx(kMiscCategory); return;
        case TTopicTypes::tpMyTopics: SetCategoryIdx(kMyTopicsCategory); return;
        case TTopicTypes::tpRandomList: SetCategoryIdx(kRandomListCategory); return;
        case TTopicTypes::tpDefault: break;
    }
    // The default type covers all built-in categories, so it leads to the first of them.
    SetCategoryIdx(1);
}

TTopicTypes TTopicList::GetTopicType() {
    switch (category_) {
        case kMiscCategory: topicType_ = TTopicTypes::tpMisc; break;
        case kMyTopicsCategory: topicType_ = TTopicTypes::tpMyTopics; break;
        case kRandomListCategory: topicType_ = TTopicTypes::tpRandomList; break;
        default: topicType_ = TTopicTypes::tpDefault; break;
    }
    return topicType_;
}

void TTopicList::UpdateSelection() {
    selTopicName_.clear();
    selTopicFileName_.clear();
    // The random list has no line to read, so a fixed name stands for both the topic and its file.
    if (category_ == kRandomListCategory) {
        selTopicName_ = kRandomListTopicName;
        selTopicFileName_ = kRandomListTopicName;
        return;
    }
    const int idx = SelectedIdx();
    // Leaves both names empty, which the browser takes as no topic chosen.
    if (!Selectable(idx)) return;
    const TTopicLine& line = Line(category_, idx);
    selTopicName_ = line.Topic;
    // A built-in topic's path is put together from its name; a scanned one keeps the path found in
    // the folder, whose extension may differ in letter case.
    if (category_ <= kBuiltInCategoryCount)
        selTopicFileName_ = defaultTopics_ / (line.Topic + "." + std::string(kDefaultTopicExtension));
    else
        selTopicFileName_ = line.File;
}

// ---- lines -----------------------------------------------------------------

const TTopicLine& TTopicList::Line(int category, int line) const {
    if (category < 1 || category > kTopicCategoryCount || line < 1 ||
        line > int(kMaxTopicLines))
        return kBlankLine;
    return lines_[category - 1][line - 1];
}

int TTopicList::LastLine(int category) const {
    // Searched from the end, because empty lines may stand between filled ones. An empty category
    // gives 0.
    for (int line = int(kMaxTopicLines); line >= 1; --line)
        if (!Line(category, line).Text.empty()) return line;
    return 0;
}

bool TTopicList::Selectable(int line) const {
    return category_ != kRandomListCategory && Line(category_, line).Selectable();
}

int TTopicList::SelRow() const {
    const int row = SelectedIdx() - topItem_ + 1;
    return SelectedIdx() > 0 && row >= 1 && row <= kTopicListRows ? row : 0;
}

// ---- the mouse -------------------------------------------------------------

int TTopicList::RowAt(int x, int y) const {
    // A point above the list has to be refused before the division, which rounds toward zero and
    // would put a pixel just above Top in row 1.
    if (!Visible || x - Left < 0 || x - Left > ItemWidth || y < Top) return 0;
    const int row = (y - Top) / std::max(1, ItemHeight) + 1;
    if (row > kTopicListRows || !Selectable(topItem_ + row - 1)) return 0;
    return row;
}

void TTopicList::ClickAt(int x, int y) {
    const int row = RowAt(x, y);
    if (row == 0) return;
    selectedIdx_[category_ - 1] = topItem_ + row - 1;
    if (SFXPlayer) SFXPlayer->PlaySound(SelectedSound);
    UpdateSelection();
}

void TTopicList::HoverAt(int x, int y) {
    if (RowAt(x, y) != 0 && Cursor) Cursor->SetHand();
}

void TTopicList::MouseWheel(int x, int y, int notches) {
    // Over the list and its two arrows.
    if (!Visible || x < Left - 8 || x > Left + ItemWidth + 8 || y < Top - 24 ||
        y > Top + kTopicListRows * ItemHeight + 24)
        return;
    // One notch up moves the view two lines up. The selection stays where it is, even when it
    // leaves the rows in sight.
    ScrollBy(-2 * notches);
}

void TTopicList::ScrollBy(int lines) {
    // The last line can go no higher than the bottom row; a category that fits into the rows gives
    // 1 and does not scroll.
    const int lastTop = std::max(1, LastLine(category_) - kTopicListRows + 1);
    topItem_ = std::clamp(topItem_ + lines, 1, lastTop);
}

// ---- stepping ----------------------------------------------------------------

void TTopicList::MoveTo(int line) {
    selectedIdx_[category_ - 1] = line;
    // Scrolls only as far as needed: a line above the view becomes the top row, one below it the
    // bottom row.
    if (line < topItem_) topItem_ = line;
    if (line > topItem_ + kTopicListRows - 1) topItem_ = line - kTopicListRows + 1;
    UpdateSelection();
}

bool TTopicList::SelectNext() {
    const int from = SelectedIdx();
    if (!Selectable(from)) return false;
    // Steps over headings and blank lines to the next selectable one.
    for (int line = from + 1; line <= int(kMaxTopicLines); ++line)
        if (Selectable(line)) {
            MoveTo(line);
            return true;
        }
    // Nothing below: the selection stays, but it comes back into sight.
    MoveTo(from);
    return false;
}

bool TTopicList::SelectPrevious() {
    const int from = SelectedIdx();
    if (!Selectable(from)) return false;
    for (int line = from - 1; line >= 1; --line)
        if (Selectable(line)) {
            MoveTo(line);
            return true;
        }
    // No topic above: the view still returns to the selection if the wheel had moved it away.
    MoveTo(from);
    return false;
}

void TTopicList::SelectFirst() {
    if (!Selectable(SelectedIdx())) return;
    // Ends because each successful step moves to a smaller line number, and the first topic
    // returns false.
    while (SelectPrevious()) {
    }
}

void TTopicList::SelectLast() {
    if (!Selectable(SelectedIdx())) return;
    while (SelectNext()) {
    }
}

void TTopicList::SelectPage(int direction) {
    const int from = SelectedIdx();
    // The distance counts all lines, headings included, so a page may go a little past the mark
    // when the last step jumps over some. It stops early at the first or last topic.
    while (std::abs(SelectedIdx() - from) < kTopicListRows - 1)
        if (!(direction > 0 ? SelectNext() : SelectPrevious())) break;
}

void TTopicList::KeyDown(SDL_Keycode key, Uint16 modifiers) {
    if (!Visible || (modifiers & (KMOD_ALT | KMOD_CTRL))) return;
    switch (key) {
        case SDLK_UP: SelectPrevious(); break;
        case SDLK_DOWN: SelectNext(); break;
        case SDLK_PAGEUP: SelectPage(-1); break;
        case SDLK_PAGEDOWN: SelectPage(+1); break;
        case SDLK_HOME: SelectFirst(); break;
        case SDLK_END: SelectLast(); break;
        default: break;
    }
}

// ---- drawing -----------------------------------------------------------------

int TTopicList::GlyphWidth(char c) {
    // A plain char may be negative, so it is made unsigned before it serves as an index; codes
    // from 128 up have width 0.
    const auto u = static_cast<unsigned char>(c);
    return u < kGlyphWidths.size() ? kGlyphWidths[u] : 0;
}

int TTopicList::GlyphFrame(char c) {
    // The font picture holds capitals from frame 0, small letters from 26, digits from 52 and then
    // the signs, so 'b' is frame 27 and '9' is frame 61.
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
    if (c >= '0' && c <= '9') return 52 + (c - '0');
    switch (c) {
        case ' ': return 62;
        case '&': return 63;
        case '(': return 64;
        case ')': return 65;
        case '-': return 66;
        case '[': return 67;
        case ']': return 68;
        case '\'': return 69;
        case '.': return 70;
        default: return -1;
    }
}

TTopicList::TFitted TTopicList::Fit(const std::string& text) const {
    int width = 0;
    for (char c : text) width += GlyphWidth(c);
    // Shorter text is centred: one 30 pixels narrower than the item starts 15 pixels in.
    if (width < ItemWidth) return {text, (ItemWidth - width) / 2};
    if (width == ItemWidth) return {text, 0};
    std::string cut;
    int sum = 0;
    for (char c : text) {
        sum += GlyphWidth(c);
        // Keeps 8 pixels free for the two dots added below, which are 4 wide each.
        if (sum > ItemWidth - 8) break;
        cut += c;
    }
    return {cut + "..", 0};
}

void TTopicList::Draw() {
    if (!Visible || !DXDraw || !DXImageList) return;
    SDL_Surface* surface = DXDraw->Surface();
    // The bar is drawn before the text so that the letters lie on top of it.
    if (const int row = SelRow(); row > 0)
        DrawFrame(surface, DXImageList->FindImage(SelectionImg), Left + SelectionXAdjust,
                  Top + (row - 1) * ItemHeight - SelectionYAdjust, DarkSelector ? 1 : 0);
    const ImageItem& font = DXImageList->FindImage(FontImg);
    const ImageItem& yellow = DXImageList->FindImage(YellowFontImg);
    for (int row = 1; row <= kTopicListRows; ++row) {
        const TTopicLine& line = Line(category_, topItem_ + row - 1);
        if (line.Text.empty()) continue;
        const TFitted fitted = Fit(line.Text);
        const ImageItem& glyphs = line.IsTopic ? font : yellow;
        int x = Left + fitted.Offset;
        const int y = Top + (row - 1) * ItemHeight;
        for (char c : fitted.Text) {
            // A character without a frame is not drawn, but x still moves on by its width, as Fit
            // counted it.
            if (const int frame = GlyphFrame(c); frame >= 0) DrawFrame(surface, glyphs, x, y, frame);
            x += GlyphWidth(c);
        }
    }
    // This category has no topic lines, so a ready-made picture takes the place of the text.
    if (category_ == kRandomListCategory)
        DrawFrame(surface, DXImageList->FindImage(RandomTopicTextImg), Left + 27, Top, 0);
}

}  // namespace sagerun
