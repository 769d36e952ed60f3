// Drives the real Quillbox window: typed keys, the buttons, the list and the
// files it saves and opens. Message boxes and the file dialog are replaced by
// a prompter that records what the window asks and answers as told.

#include "LetterCatalogue.hpp"
#include "PreviewWidget.hpp"
#include "Prompter.hpp"
#include "QuillboxDialog.hpp"
#include "TestApplication.hpp"
#include "TopicFile.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace quillbox;

namespace {

// Stands in for the message boxes and file dialogs, which would otherwise wait for a user. A test
// sets the answer and the chosen paths first, presses a button, and then looks at what was
// recorded.
class FakePrompter : public Prompter {
public:
    void message(QWidget*, const QString& text) override { messages.push_back(text); }
    void error(QWidget*, const QString& text) override { errors.push_back(text); }
    // Both kinds of question go into one list and get the same answer, so a test can check the
    // wording but not which pair of buttons was offered.
    bool askYesCancel(QWidget*, const QString& text) override {
        questions.push_back(text);
        return answer;
    }
    bool askOkCancel(QWidget*, const QString& text) override {
        questions.push_back(text);
        return answer;
    }
    // An empty result stands for a cancelled dialog. The folder is kept so that tests can check
    // where the dialog would have opened.
    std::optional<fs::path> chooseTopicFile(QWidget*, const fs::path& folder) override {
        dialogFolders.push_back(folder);
        return chosenFile;
    }
    std::optional<fs::path> chooseWordList(QWidget*, const fs::path& folder) override {
        importFolders.push_back(folder);
        return chosenWordList;
    }

    // These grow over the whole test. Clear them before counting, or look at the last entry only.
    std::vector<QString> messages, errors, questions;
    std::vector<fs::path> dialogFolders, importFolders;
    // Questions are agreed to unless a test says otherwise, so saves over an existing file go
    // ahead by default.
    bool answer = true;
    std::optional<fs::path> chosenFile, chosenWordList;
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, which is why the callers compare sizes or whole contents.
std::vector<std::uint8_t> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An existing file is replaced completely. The stream closes on return, so the window can read the
// finished file straight afterwards.
void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A distinct four-letter word for every n below 26^4.
QString word(int n) {
    // Writes n in base 26 with A as zero, the lowest digit last: word(0) is AAAA, word(27) is AABB
    // and word(100) is AADW, as 100 is 3 * 26 + 22. Numeric order is thus alphabetical order, and
    // four letters are just enough for Add.
    QString w;
    for (int i = 0; i < 4; ++i, n /= 26) w.prepend(QChar(u'A' + n % 26));
    return w;
}

// Gives each test its own window, prompter and empty topic folder. Tests act through the widgets
// and read the results back from the list, the prompter or the files, so none depends on what
// another left behind.
class QuillboxWindow : public ::testing::Test {
protected:
    // Qt needs the application object before the first widget is made, and this runs before the
    // first SetUp.
    static void SetUpTestSuite() { quillbox_test::ensureApplication(); }

    void SetUp() override {
        std::random_device rd;
        // The random number keeps test runs at the same time out of each other's folders.
        folder = fs::temp_directory_path() / ("quillbox-test-" + std::to_string(rd()));
        fs::create_directories(folder);
        QuillboxDialog::Setup setup;
        setup.programFolder = fs::path(SAGERUN_GAME_DIR) / "TOPIC";
        setup.topicFolder = folder;
        // The window keeps a pointer to the fixture's prompter, so the prompter has to outlive it.
        setup.prompter = &prompter;
        window = std::make_unique<QuillboxDialog>(setup);
        window->show();
        // Widgets are found by object name. Renaming one in the window breaks these tests even
        // when its behaviour is unchanged.
        up = child<QLineEdit>("EditUpWord");
        low = child<QLineEdit>("EditLowWord");
        name = child<QLineEdit>("EditTopicName");
        list = child<QListWidget>("ListBox1");
    }

    void TearDown() override {
        // The window goes first, while the prompter and the folder it was given still exist. The
        // widget pointers below are dangling from here on.
        window.reset();
        // With an error code, a failed clean-up does not throw. One test has already removed the
        // folder by the time this runs.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    template <class T>
    T* child(const char* objectName) {
        // Both the name and the type have to match, otherwise findChild gives null. The failure is
        // then recorded with the name that was looked for.
        T* widget = window->findChild<T*>(QString::fromLatin1(objectName));
        EXPECT_NE(widget, nullptr) << objectName;
        return widget;
    }

    // The names say little, so for reading the tests: Button1 updates the selected item, Button2
    // adds, Button3 saves, Button4 opens, Button5 deletes, Button6 starts a new topic and Button7
    // quits.
    void press(const char* buttonName) { child<QPushButton>(buttonName)->click(); }
    void add(const QString& upper, const QString& lower) {
        // The text is set directly, without key events, so rows can be given that the key rules
        // would refuse. This way the checks of the Add button are tested on their own.
        up->setText(upper);
        low->setText(lower);
        press("Button2");
    }
    void select(int row) {
        // The rectangle is in viewport coordinates, so the click has to go to the viewport and not
        // to the list widget. The row must exist.
        const QRect rect = list->visualItemRect(list->item(row));
        // A real click is needed, as it is the click that copies the item into the two fields.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QStringList items() const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    QString countText() { return child<QLabel>("LabelCount")->text(); }
    // An empty string stands for no message, since back() on an empty vector is undefined.
    QString lastMessage() const { return prompter.messages.empty() ? QString() : prompter.messages.back(); }
    // Starts from word(0) each time, so a second call offers words that are already in the list.
    // To go on after fill(9), add word(9).
    void fill(int n) {
        for (int i = 0; i < n; ++i) add(word(i), QString());
    }

    fs::path folder;
    FakePrompter prompter;
    // Declared after the prompter, so that even without TearDown it would be destroyed before it.
    std::unique_ptr<QuillboxDialog> window;
    // This pointer and the three below are borrowed; the window owns the widgets.
    QLineEdit* up = nullptr;
    QLineEdit* low = nullptr;
    QLineEdit* name = nullptr;
    QListWidget* list = nullptr;
};

// ---- typed keys -------------------------------------------------------------

TEST_F(QuillboxWindow, RowFieldsUpperCaseAndRefuseOtherKeys) {
    QTest::keyClicks(up, "it's a-b1");
    EXPECT_EQ(up->text(), "IT'S A-B");
    // Only the 1 is refused, and one refused key gives one message.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], text::kRowKeys);

    // Pasted text passes the same rule: lower case is raised, anything else refused.
    low->insert("rock");
    EXPECT_EQ(low->text(), "ROCK");
    // One bad character refuses the whole insertion. Without the '!' the letters would have
    // fitted, yet none of them is taken.
    low->insert("N'ROLL!");
    EXPECT_EQ(low->text(), "ROCK");
}

TEST_F(QuillboxWindow, RowFieldsHoldSixteenCharacters) {
    QTest::keyClicks(up, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(up->text(), "ABCDEFGHIJKLMNOP");
    // Running into the length limit is silent, unlike a key that is not allowed.
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(QuillboxWindow, TopicNameRefusesOtherKeysAndPaste) {
    QTest::keyClicks(name, "Rock & Roll (70's)! [v.2]/");
    EXPECT_EQ(name->text(), "Rock & Roll (70's) [v.2]");
    // The '!' and the '/' give one message each. Brackets, the dot, the apostrophe and '&' belong
    // to the allowed characters.
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0], text::kTopicNameKeys);

    name->clear();
    // A slash in a topic name would lead the saved file into another folder. The paste is refused
    // as a whole, so not even the dots and letters remain.
    name->insert("../../etc");
    EXPECT_EQ(name->text(), "");
    // Allowed characters beyond the limit are cut off instead, so 40 become 32.
    name->insert(QString(40, u'x'));
    EXPECT_EQ(name->text().size(), 32);
}

TEST_F(QuillboxWindow, ReturnInARowFieldAdds) {
    QTest::keyClicks(up, "howdy");
    QTest::keyClick(up, Qt::Key_Return);
    EXPECT_EQ(items(), QStringList{"HOWDY|"});
}

TEST_F(QuillboxWindow, TabWalksTheControlsInOrder) {
    // Qt reports a focus widget only for the active window, so the test has to make this one
    // active first.
    QApplication::setActiveWindow(window.get());
    name->setFocus();
    // The first name comes again at the end, which checks that Tab wraps round after the last
    // control.
    const QStringList expected{"EditTopicName", "ListBox1", "EditUpWord", "EditLowWord",
                               "Button2", "Button1", "Button5", "Button6",
                               "Button3", "Button4", "ButtonImport", "Button7", "EditTopicName"};
    QStringList visited{QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "-"};
    for (int i = 1; i < expected.size(); ++i) {
        // Each key goes to the control that has the focus at that moment, as it would for a user.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "-");
    }
    EXPECT_EQ(visited, expected);
}

// ---- Add --------------------------------------------------------------------

TEST_F(QuillboxWindow, AddChecks) {
    // The cases share one list and run in order: the second HOWDY|PARTNER is refused because the
    // first was added. Letters are counted over both rows, so AB with CD passes with four, while
    // A-'B with 'C has only three. Spaces at the ends are removed before the item is made.
    struct Case {
        const char* upper;
        const char* lower;
        QString message;        // empty: added
        // Null for refused cases, where it is not read. The bar is part of the item and has code
        // 124, above Z at 90, so an item with an empty upper row sorts after those that start with
        // a letter.
        const char* item;
    } cases[] = {
        {"", "", text::kEnterWords, nullptr},
        {"AB", "C", text::kAtLeast4, nullptr},
        {"   ", "", text::kAtLeast4, nullptr},
        {"A-'B", "'C", text::kAtLeast4, nullptr},
        {"", "ABCD", {}, "|ABCD"},
        {"  HOWDY ", " PARTNER", {}, "HOWDY|PARTNER"},
        {"HOWDY", "PARTNER", QString("HOWDY|PARTNER") + text::kAlreadyInList, nullptr},
        {"AB", "CD", {}, "AB|CD"},
    };
    for (const auto& c : cases) {
        // Messages are cleared for each case, so an old one cannot pass for the new result.
        prompter.messages.clear();
        const QStringList before = items();
        add(c.upper, c.lower);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.messages.empty()) << c.upper << '|' << c.lower;
            EXPECT_TRUE(items().contains(c.item));
            EXPECT_EQ(up->text(), "");
            EXPECT_EQ(low->text(), "");
        } else {
            EXPECT_EQ(lastMessage(), c.message) << c.upper << '|' << c.lower;
            EXPECT_EQ(items(), before);
            // The user can then correct the rows without typing them again.
            EXPECT_EQ(up->text(), c.upper);  // the fields stay as they were
        }
    }
    // Kept in character-code order.
    EXPECT_EQ(items(), (QStringList{"AB|CD", "HOWDY|PARTNER", "|ABCD"}));
    EXPECT_EQ(countText(), "3 words/phrases");
}

TEST_F(QuillboxWindow, FiveHundredItemsAtMostAndTheySave) {
    fill(500);
    ASSERT_EQ(list->count(), 500);
    EXPECT_TRUE(prompter.messages.empty());
    // This item would pass the other checks, so only the full list can be the reason for the
    // refusal.
    add("ONE MORE", "ITEM");
    EXPECT_EQ(lastMessage(), text::kMax500);
    EXPECT_EQ(list->count(), 500);

    name->setText("Big");
    press("Button3");
    const auto entries = sagerun::readTopicFile(folder / "Big.lsp");
    // The count is read back from disk, which shows that a full topic loses no phrase at the end
    // of the file.
    EXPECT_EQ(sagerun::phraseCount(entries), 500);
}

// ---- Edit -------------------------------------------------------------------

TEST_F(QuillboxWindow, EditChecks) {
    add("HOWDY", "PARTNER");
    add("WANTED", "");
    add("ZZZZ", "");

    // The fields are empty as well at this point, so the message also shows that the selection is
    // checked before the words.
    press("Button1");
    EXPECT_EQ(lastMessage(), text::kSelectToUpdate);

    // The list is sorted HOWDY, WANTED, ZZZZ, so row 1 is WANTED.
    select(1);
    EXPECT_EQ(up->text(), "WANTED");  // a click splits the item into the fields
    EXPECT_EQ(low->text(), "");

    // The selected item unchanged is a duplicate too.
    press("Button1");
    EXPECT_EQ(lastMessage(), QString("WANTED|") + text::kAlreadyInList);

    up->setText("HOWDY");
    low->setText("PARTNER");
    press("Button1");
    EXPECT_EQ(lastMessage(), QString("HOWDY|PARTNER") + text::kAlreadyInList);

    // The selection from the click is still there after the refused updates, so this reaches the
    // check for empty fields.
    up->clear();
    low->clear();
    press("Button1");
    EXPECT_EQ(lastMessage(), text::kEnterWordsToUpdate);

    up->setText("ABC");
    press("Button1");
    EXPECT_EQ(lastMessage(), text::kAtLeast4);
    EXPECT_EQ(items(), (QStringList{"HOWDY|PARTNER", "WANTED|", "ZZZZ|"}));

    // Replaced in place, not re-sorted, and still selected.
    prompter.messages.clear();
    up->setText(" AAAA ");
    low->setText("DEAD OR ALIVE");
    press("Button1");
    EXPECT_TRUE(prompter.messages.empty());
    // AAAA would sort before HOWDY, so finding it in the middle proves that an update leaves the
    // order alone.
    EXPECT_EQ(items(), (QStringList{"HOWDY|PARTNER", "AAAA|DEAD OR ALIVE", "ZZZZ|"}));
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->row(list->selectedItems().front()), 1);
    EXPECT_EQ(up->text(), "");
    EXPECT_EQ(low->text(), "");
}

TEST_F(QuillboxWindow, ClickOnALowerOnlyItem) {
    add("", "LOWER ROW");
    // The item reads |LOWER ROW. Split at the bar it leaves an empty upper part, and the text must
    // not slip into the upper field.
    select(0);
    EXPECT_EQ(up->text(), "");
    EXPECT_EQ(low->text(), "LOWER ROW");
}

TEST_F(QuillboxWindow, DeleteSelected) {
    add("ALPHA", "");
    add("BRAVO", "");
    add("CHARLIE", "");
    select(1);
    press("Button5");
    EXPECT_EQ(items(), (QStringList{"ALPHA|", "CHARLIE|"}));
    EXPECT_EQ(countText(), "2 words/phrases");
    // The click had put BRAVO into the field, and deleting takes it out again.
    EXPECT_EQ(up->text(), "");
    // Without a selection nothing is removed.
    press("Button5");
    // The selection does not move on to a neighbour, so pressing twice cannot delete a second item
    // unseen.
    EXPECT_EQ(list->count(), 2);
    EXPECT_TRUE(prompter.questions.empty());
}

// ---- Save -------------------------------------------------------------------

TEST_F(QuillboxWindow, SaveChecksNameThenCount) {
    // Nine is one short of the minimum, yet the first message is about the name: the name is
    // checked before the count.
    fill(9);
    press("Button3");
    EXPECT_EQ(lastMessage(), text::kEnterTopicName);

    // Covers a leading dot, a final dot or space, and names of nothing but dots or spaces. They
    // are set directly because the field's rule looks at characters, while this one looks at the
    // shape of the whole name.
    for (const char* bad : {".hidden", "Trailing dot.", "Trailing space ", "...", "   "}) {
        name->setText(bad);
        press("Button3");
        EXPECT_EQ(lastMessage(), text::kTopicNameShape) << bad;
    }
    name->setText("Nine");
    press("Button3");
    EXPECT_EQ(lastMessage(), text::kAtLeast10);
    // None of the refused saves may leave even an empty file behind.
    EXPECT_TRUE(fs::is_empty(folder));

    add(word(9), "");
    press("Button3");
    EXPECT_EQ(lastMessage(),
              "\"Nine\" saved. This new topic is now available in \"My Topics\" category in the game.");
    // The file has the same size whether it holds 10 phrases or 500.
    EXPECT_EQ(fs::file_size(folder / "Nine.lsp"), sagerun::kTopicFileSize);
    EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(QuillboxWindow, SaveOpenRoundTripIsByteExact) {
    // Chosen for the edges of storing a row: an empty upper row, an empty lower row, punctuation,
    // and a full 16 beside a single letter. With the seven below, the topic has 12 phrases.
    const QStringList phrases[] = {{"HOWDY", "PARTNER"}, {"", "LOWER ONLY"}, {"IT'S", "HIGH-NOON"},
                                   {"ABCDEFGHIJKLMNOP", "A"}, {"GOLD RUSH", ""}};
    for (const auto& p : phrases) add(p[0], p[1]);
    for (int i = 0; i < 7; ++i) add(word(100 + i), word(200 + i));
    const QStringList saved = items();
    name->setText("Wild West");
    press("Button3");
    const fs::path file = folder / "Wild West.lsp";
    const auto first = readBytes(file);
    ASSERT_EQ(first.size(), sagerun::kTopicFileSize);

    // Rows are stored centred, usage marks 0.
    const auto entries = sagerun::readTopicFile(file);
    for (const auto& e : entries) EXPECT_FALSE(e.Used);
    // Looks an entry up by its upper row as stored, spaces included. The text "(none)" sets a
    // missing entry apart from one whose lower row is empty.
    auto stored = [&](const std::string& upper) -> std::string {
        for (const auto& e : entries)
            if (e.UpWord == upper) return e.LowWord;
        return "(none)";
    };
    // The left margin is half the free space, rounded down: A leaves 15 free and gets 7 spaces,
    // HIGH-NOON leaves 7 and gets 3. Nothing is stored after the text.
    EXPECT_EQ(stored("ABCDEFGHIJKLMNOP"), "       A");
    EXPECT_EQ(stored("      IT'S"), "   HIGH-NOON");
    // Unused entries have an empty upper row too. The right one is found because the phrases come
    // first and the first match is returned.
    EXPECT_EQ(stored(""), "   LOWER ONLY");
    EXPECT_EQ(stored("   GOLD RUSH"), "");
    // Entries follow the list's order.
    for (int i = 0; i < saved.size(); ++i)
        EXPECT_EQ(sagerun::stripRow(entries[std::size_t(i)].UpWord) + "|" +
                      sagerun::stripRow(entries[std::size_t(i)].LowWord),
                  saved[i].toStdString());
    // Twelve phrases fill entries 0 to 11, and the empty one after them is where reading stops.
    EXPECT_FALSE(entries[12].IsPhrase());

    // Marks set by the game are cleared again when the topic is saved.
    auto marked = first;
    // Sets the mark byte in each of the 12 phrases, as if all had been played. Without this the
    // last comparison could not show that saving clears the marks.
    for (std::size_t k = 0; k < 12; ++k) marked[k * sagerun::kWordEntrySize + sagerun::kUsedOffset] = 1;
    writeBytes(file, marked);

    press("Button6");  // New Topic
    // The list has to be empty before opening, or the items below could be left over from before.
    EXPECT_EQ(list->count(), 0);
    prompter.chosenFile = file;
    press("Button4");  // Open Topic
    EXPECT_EQ(prompter.dialogFolders.back(), folder);
    EXPECT_EQ(items(), saved);
    EXPECT_EQ(name->text(), "Wild West");
    EXPECT_EQ(countText(), "12 words/phrases");

    prompter.questions.clear();
    press("Button3");
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_EQ(prompter.questions[0],
              "Topic file \"Wild West\" already available, overwrite the existing file?");
    // The file now holds the marked version, so matching the first bytes means it was written anew
    // with the marks back at 0.
    EXPECT_EQ(readBytes(file), first);
}

TEST_F(QuillboxWindow, OverwriteCancelLeavesTheFileUntouched) {
    const fs::path file = folder / "Outlaws.lsp";
    std::vector<std::uint8_t> old(sagerun::kTopicFileSize, 0);
    // A row is stored as a length byte followed by its characters, here 4 and JESS.
    old[0] = 4;
    old[1] = 'J', old[2] = 'E', old[3] = 'S', old[4] = 'S';
    writeBytes(file, old);

    fill(10);
    name->setText("Outlaws");
    prompter.messages.clear();
    prompter.answer = false;
    press("Button3");
    EXPECT_EQ(prompter.questions.size(), 1u);
    // The "saved" message has to stay away as well, because nothing was written.
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(readBytes(file), old);
}

TEST_F(QuillboxWindow, OverwriteIsAskedWhateverTheLetterCase) {
    // Where file names are case-sensitive, Outlaws.lsp would be a different file beside this one.
    // The window therefore has to look for an existing topic without regard to case, in the
    // extension too.
    const fs::path file = folder / "outlaws.LSP";
    writeBytes(file, std::vector<std::uint8_t>(sagerun::kTopicFileSize, 0));
    fill(10);
    name->setText("Outlaws");
    press("Button3");
    EXPECT_EQ(prompter.questions.size(), 1u);
    // The existing file is replaced, no second spelling appears.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    // Read through the old spelling, which shows that the phrases went into the existing file.
    EXPECT_EQ(sagerun::phraseCount(sagerun::readTopicFile(file)), 10);
}

TEST_F(QuillboxWindow, FailedSaveReportsAndKeepsTheList) {
    fill(10);
    name->setText("Lost");
    fs::remove_all(folder);  // nowhere to write
    press("Button3");
    ASSERT_EQ(prompter.errors.size(), 1u);
    EXPECT_TRUE(prompter.errors[0].contains("Lost.lsp")) << prompter.errors[0].toStdString();
    EXPECT_TRUE(prompter.messages.empty());
    // The phrases exist nowhere else after a failed save, so the list must survive for another
    // try.
    EXPECT_EQ(list->count(), 10);
}

// ---- Open -------------------------------------------------------------------

TEST_F(QuillboxWindow, EmptyFirstEntryOpensAsAnEmptyListWithTheName) {
    std::vector<std::uint8_t> bytes(sagerun::kTopicFileSize, 0);
    // Entry 2 holds a phrase, but reading stops at the empty entry 1.
    bytes[35] = 4;
    bytes[36] = 'L', bytes[37] = 'O', bytes[38] = 'S', bytes[39] = 'T';
    const fs::path file = folder / "Ghost Town.lsp";
    writeBytes(file, bytes);
    // Opening has to replace this item even though the file brings no phrase of its own.
    add("SOMETHING", "");

    prompter.chosenFile = file;
    press("Button4");
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(name->text(), "Ghost Town");
    EXPECT_EQ(countText(), "0 words/phrases");
    EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(QuillboxWindow, DamagedOrMissingFileKeepsTheList) {
    const fs::path shortFile = folder / "Broken.lsp";
    // One byte short and, below, one byte over 17500, which is 500 entries of 35 bytes. Only the
    // exact size is accepted, so damage is noticed before the contents are used.
    writeBytes(shortFile, std::vector<std::uint8_t>(17499, 0));
    const fs::path longFile = folder / "Longer.lsp";
    writeBytes(longFile, std::vector<std::uint8_t>(17501, 0));
    add("KEEP ME", "");
    name->setText("Mine");

    // The three files run against the same window, so each failure has to leave the list and the
    // name as they were for the next.
    for (const fs::path& file : {shortFile, longFile, folder / "Missing.lsp"}) {
        prompter.errors.clear();
        prompter.chosenFile = file;
        press("Button4");
        ASSERT_EQ(prompter.errors.size(), 1u);
        EXPECT_TRUE(prompter.errors[0].contains(QString::fromStdString(file.filename().string())))
            << prompter.errors[0].toStdString();
        EXPECT_EQ(items(), QStringList{"KEEP ME|"});
        EXPECT_EQ(name->text(), "Mine");
    }
}

TEST_F(QuillboxWindow, OpenCancelledChangesNothing) {
    add("KEEP ME", "");
    // An empty choice is what the dialog gives on Cancel.
    prompter.chosenFile.reset();
    press("Button4");
    EXPECT_EQ(items(), QStringList{"KEEP ME|"});
    EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(QuillboxWindow, OpenedFileWithAnUnusableNameLeavesTheNameEmpty) {
    // Without the extension the name would be .hidden, which the save check refuses for its
    // leading dot.
    const fs::path file = folder / ".hidden.lsp";
    writeBytes(file, std::vector<std::uint8_t>(sagerun::kTopicFileSize, 0));
    name->setText("Old");
    prompter.chosenFile = file;
    press("Button4");
    // If Old stayed here, the next save would go under the name of the earlier topic. The field is
    // emptied instead, and one message tells the user.
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(QuillboxWindow, OpeningAFifoNeitherHangsNorChangesTheList) {
    const fs::path fifo = folder / "Pipe.lsp";
    // With no writer at the other end, an ordinary open for reading would wait here for good.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    add("KEEP ME", "");
    prompter.chosenFile = fifo;
    press("Button4");
    ASSERT_EQ(prompter.errors.size(), 1u);
    EXPECT_TRUE(prompter.errors[0].contains("not a regular file")) << prompter.errors[0].toStdString();
    EXPECT_EQ(items(), QStringList{"KEEP ME|"});
}

// A topic written by another program: rows with bytes above 127 and a lower
// row with '|' come back from an open and a save byte for byte.
TEST_F(QuillboxWindow, OpenThenSaveKeepsEveryByteOfAForeignTopic) {
    // The bytes above 127 are single Latin-1 characters. This local vector hides the fixture's
    // items() method for the rest of the test, so the list is read through the widget further
    // down.
    std::vector<std::string> items{"CAF\xC9|AU LAIT", "NI\xD1O|", "SALOON|A|B", "|\x01ODD\x7F"};
    // Brings the topic to 12 phrases, as fewer than 10 could not be saved.
    for (int i = 0; i < 8; ++i) items.push_back(word(i).toStdString() + "|");
    // std::string compares bytes as unsigned, so those above 127 come after the ASCII letters. The
    // file has to be in list order from the start, or a correct save could still move its entries.
    std::sort(items.begin(), items.end());  // as the list keeps them
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& item : items) {
        // Only the first bar divides the rows, so SALOON|A|B has the upper row SALOON and the
        // lower row A|B.
        const auto bar = item.find('|');
        rows.emplace_back(item.substr(0, bar), item.substr(bar + 1));
    }
    const auto record = sagerun::encodeWordEntries(sagerun::entriesFromRows(rows));
    const fs::path file = folder / "Cafe.lsp";
    writeBytes(file, std::vector<std::uint8_t>(record.begin(), record.end()));

    prompter.chosenFile = file;
    press("Button4");
    ASSERT_TRUE(prompter.errors.empty()) << prompter.errors[0].toStdString();
    EXPECT_EQ(list->count(), 12);
    // Each byte has to appear as the Latin-1 character with the same code, since that mapping can
    // be turned back without loss.
    EXPECT_TRUE(items.size() == 12u && list->item(0)->text() == QString::fromLatin1(items[0].c_str()));
    // The name comes from the opened file, so this overwrites it; the prompter agrees by default.
    press("Button3");
    ASSERT_TRUE(prompter.errors.empty()) << prompter.errors[0].toStdString();
    EXPECT_EQ(readBytes(file), std::vector<std::uint8_t>(record.begin(), record.end()));
}

// Rows the list cannot carry through a save are refused with the reason
// instead of being changed.
TEST_F(QuillboxWindow, OpenRefusesARowItWouldChange) {
    // The list holds a phrase as upper|lower and splits it at the first bar. AB|CD with EF becomes
    // AB|CD|EF and would come back as AB and CD|EF, so the file is refused. The message shows both
    // readings, with a byte above 127 written out as \xC9.
    struct Case {
        const char* upper;
        const char* lower;
        const char* shown;
    } cases[] = {
        {"AB|CD", "EF", "phrase 2 (\"AB|CD\" / \"EF\") would be saved as (\"AB\" / \"CD|EF\")"},
        {"1999", "PARTY", "(\"1999\" / \"PARTY\") would be saved as (\"\" / \"PARTY\")"},
        {"\xC9\xC9", "HOWDY", "(\"\\xC9\\xC9\" / \"HOWDY\")"},
    };
    add("KEEP ME", "");
    name->setText("Mine");
    for (const auto& c : cases) {
        sagerun::TWordEntries entries{};
        // A phrase that can be kept comes first. It shows that the message counts from 1, and that
        // one bad row refuses the whole file.
        entries[0] = {"       ABCD", "", false};
        entries[1] = {c.upper, c.lower, false};
        const auto record = sagerun::encodeWordEntries(entries);
        const fs::path file = folder / "Foreign.lsp";
        writeBytes(file, std::vector<std::uint8_t>(record.begin(), record.end()));
        prompter.errors.clear();
        prompter.chosenFile = file;
        press("Button4");
        ASSERT_EQ(prompter.errors.size(), 1u) << c.upper;
        EXPECT_TRUE(prompter.errors[0].contains(c.shown)) << prompter.errors[0].toStdString();
        EXPECT_TRUE(prompter.errors[0].contains("Foreign.lsp"));
        // ABCD was acceptable but is not taken over either: the list changes only once the whole
        // file has passed.
        EXPECT_EQ(items(), QStringList{"KEEP ME|"});
        EXPECT_EQ(name->text(), "Mine");
    }
}

// ---- Import -----------------------------------------------------------------

TEST_F(QuillboxWindow, ImportAddsThePhrasesAsIfTyped) {
    add("HOWDY", "");
    // A subfolder, so the folder remembered from this import differs from the one the dialog
    // starts in.
    const fs::path list1 = folder / "lists" / "week3.txt";
    fs::create_directories(list1.parent_path());
    std::ofstream(list1) << "# week 3\nhowdy\nCrème brûlée\nthe magnificent seven\nhigh|noon\n"
                            "Supercalifragilistic\ncat\n";

    prompter.chosenWordList = list1;
    press("ButtonImport");
    // Before the first import there is no folder to return to, so the dialog opens in the home
    // folder.
    EXPECT_EQ(prompter.importFolders.front(), fs::path(QFile::encodeName(QDir::homePath()).toStdString()));
    EXPECT_TRUE(prompter.errors.empty());
    // Imported items are sorted in with the typed one. THE MAGNIFICENT SEVEN has 21 characters and
    // can only break after 15, as MAGNIFICENT SEVEN would be 17.
    EXPECT_EQ(items(), (QStringList{"CREME BRULEE|", "HIGH|NOON", "HOWDY|", "THE MAGNIFICENT|SEVEN"}));
    EXPECT_EQ(countText(), "4 words/phrases");
    EXPECT_EQ(lastMessage(),
              "Added 3 phrases; skipped 3: 1 too long for two rows of 16, 1 with fewer than 4 "
              "letters, 1 already in the list.");

    // The next import starts where the last one was found; a cancel changes nothing.
    prompter.chosenWordList.reset();
    prompter.messages.clear();
    press("ButtonImport");
    EXPECT_EQ(prompter.importFolders.back(), list1.parent_path());
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(list->count(), 4);

    // What was imported saves like what was typed.
    fill(6);
    name->setText("Imported");
    press("Button3");
    const auto entries = sagerun::readTopicFile(folder / "Imported.lsp");
    // The last of the ten entries. Its 15 characters leave one free, and half of that rounds down
    // to no margin; SEVEN leaves 11 and gets 5 spaces.
    EXPECT_EQ(entries[9].UpWord, "THE MAGNIFICENT");
    EXPECT_EQ(entries[9].LowWord, "     SEVEN");
}

TEST_F(QuillboxWindow, ImportThatFailsAddsNothing) {
    add("KEEP ME", "");
    const fs::path fifo = folder / "pipe.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path cut = folder / "cut.kvtml";
    // The phrase prairie is complete before the file breaks off. It must still not be added: the
    // import takes a whole file or nothing.
    std::ofstream(cut) << "<kvtml version=\"2.0\"><entries><entry><translation id=\"0\">"
                          "<text>prairie</text></translation></entry><entry>";
    for (const fs::path& file : {fifo, cut}) {
        prompter.errors.clear();
        prompter.chosenWordList = file;
        press("ButtonImport");
        ASSERT_EQ(prompter.errors.size(), 1u);
        EXPECT_TRUE(prompter.errors[0].contains(QString::fromStdString(file.filename().string())))
            << prompter.errors[0].toStdString();
        EXPECT_EQ(items(), QStringList{"KEEP ME|"});
    }
    // The summary belongs to an import that succeeded, so a refused file gives just the error.
    EXPECT_TRUE(prompter.messages.empty());
}

// ---- New Topic and Quit -----------------------------------------------------

TEST_F(QuillboxWindow, NewTopicAsksFirst) {
    name->setText("Old");
    add("HOWDY", "");
    // Typed but not added. It would be lost as well, so a confirmed new topic has to clear the row
    // field along with the list and the name.
    up->setText("TYPED");

    prompter.answer = false;
    press("Button6");
    EXPECT_EQ(prompter.questions.back(), text::kNewTopic);
    // Declining keeps both the list and the name.
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(name->text(), "Old");

    prompter.answer = true;
    press("Button6");
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(up->text(), "");
    EXPECT_EQ(countText(), "0 words/phrases");
}

TEST_F(QuillboxWindow, QuitAsksFirst) {
    prompter.answer = false;
    press("Button7");
    EXPECT_EQ(prompter.questions.back(), text::kQuit);
    // Declining the question has to stop the closing itself.
    EXPECT_TRUE(window->isVisible());
    prompter.answer = true;
    press("Button7");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(QuillboxWindow, EscapeDoesNotClose) {
    // A QDialog closes on Escape by default, which would lose unsaved phrases without the question
    // that Button7 asks.
    QTest::keyClick(up, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

// ---- Preview ----------------------------------------------------------------

TEST_F(QuillboxWindow, TypedLeadingSpacesShiftThePreviewNotTheSavedRow) {
    auto* preview = child<PreviewWidget>("Surface");
    QTest::keyClicks(up, "  ab");
    QTest::keyClicks(low, "cd");
    // Columns 10 and 11 (0-based 9 and 10) in the preview...
    EXPECT_EQ(preview->shownUpperRow(), "         AB");
    EXPECT_EQ(preview->shownLowerRow(), "       CD");
    press("Button2");
    // Nine more items make the ten that a save needs.
    fill(9);
    name->setText("Columns");
    press("Button3");
    // ...columns 8 and 9 in the saved row.
    const auto entries = sagerun::readTopicFile(folder / "Columns.lsp");
    // The entry is found by its lower row, which the filler words leave empty. The flag stays
    // false if the entry is missing, so that fails too.
    bool found = false;
    for (const auto& e : entries)
        if (e.LowWord == "       CD") found = (e.UpWord == "       AB");
    EXPECT_TRUE(found);
}

TEST_F(QuillboxWindow, PreviewDrawsTheLettersAtTheirColumns) {
    // The letter images are loaded here by hand, because the pixel checks below mean nothing
    // without them.
    window->loadLetters();
    ASSERT_TRUE(prompter.errors.empty()) << prompter.errors[0].toStdString();
    auto* preview = child<PreviewWidget>("Surface");

    // A picture with empty rows is the baseline, so the background cancels out and only the
    // letters count as a change.
    const QImage empty = preview->grab().toImage();
    up->setText("  AB");
    const QImage shown = preview->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(260, 100));

    auto cellChanged = [&](int column, int y) {
        // Columns are 14 pixels wide from x = 17, so column 9 covers 143 to 156. The upper row
        // starts at y = 20 and the lower at 57.
        const QRect cell(17 + 14 * column, y, 14, 34);
        // QRect's bottom() and right() are the last pixels inside, hence <= in both loops.
        for (int py = cell.top(); py <= cell.bottom(); ++py)
            for (int px = cell.left(); px <= cell.right(); ++px)
                if (empty.pixel(px, py) != shown.pixel(px, py)) return true;
        return false;
    };
    // Columns 7 and 8 are where AB would stand without the two typed spaces, so they have to stay
    // untouched.
    EXPECT_FALSE(cellChanged(7, 20));
    EXPECT_FALSE(cellChanged(8, 20));
    EXPECT_TRUE(cellChanged(9, 20));
    EXPECT_TRUE(cellChanged(10, 20));
    EXPECT_FALSE(cellChanged(11, 20));
    // The same column in the lower row is unchanged, so the upper row's letters do not spill down.
    EXPECT_FALSE(cellChanged(9, 57));
}

TEST(QuillboxLetters, CatalogueHoldsTheShelfAndTwentyNineLetters) {
    LetterCatalogue catalogue;
    catalogue.load(fs::path(SAGERUN_GAME_DIR) / "TOPIC" / "Letters-G");
    const CatalogueImage* background = catalogue.find("partialbg");
    ASSERT_NE(background, nullptr);
    // The background has the size that the preview test expects of the widget, 260 by 100.
    EXPECT_EQ(background->frameRect(0), QRect(0, 0, 260, 100));
    const CatalogueImage* letters = catalogue.find("Letter");
    ASSERT_NE(letters, nullptr);
    // Twenty-six letters, the space and two more signs need 29 frames. A sheet with more is
    // accepted.
    EXPECT_GE(letters->frameCount(), 29);
    // The space is an empty cell; every letter has visible pixels.
    auto opaquePixels = [&](int frame) {
        const QRect r = letters->frameRect(frame);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += qAlpha(letters->sheet.pixel(x, y)) == 255;
        return n;
    };
    EXPECT_EQ(opaquePixels(26), 0);
    // A sample that takes the first and last letter and both frames after the space. The limit of
    // 10 pixels rules out stray dots.
    for (int frame : {0, 8, 25, 27, 28}) EXPECT_GT(opaquePixels(frame), 10) << frame;
}

}  // namespace
