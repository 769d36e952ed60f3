#pragma once
// The one window of Quillbox: a topic name, the list of phrases, the two row
// fields with their letter preview, and the buttons that edit, save and open
// a topic file.

#include "QuillboxText.hpp"
#include "TopicFile.hpp"

#include <QDialog>
#include <QImage>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace quillbox {

class LetterCatalogue;
class PreviewWidget;
class Prompter;

class QuillboxDialog : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        // Folder of the program: holds "Letters-G" and the window's background.
        std::filesystem::path programFolder;
        // Folder where topics are saved and where the open dialog starts
        // (the game's TOPIC folder).
        std::filesystem::path topicFolder;
        Prompter* prompter = nullptr;  // not owned; must outlive the window
    };

    static constexpr int kMaxItems = kMaxListItems;
    static constexpr int kMinItemsToSave = kMinTopicPhrases;
    static constexpr int kMinLetters = kMinPhraseLetters;
    static constexpr const char* kBackgroundFile = "QuillboxBG.jpg";
    static constexpr const char* kCatalogueFile = "Letters-G";

    explicit QuillboxDialog(const Setup& setup, QWidget* parent = nullptr);
    ~QuillboxDialog() override;

    // Loads "Letters-G"; a failure is shown and leaves the preview without
    // letters. Called once, after the window is shown.
    void loadLetters();

    // The handlers behind the buttons (public so that the program can be
    // driven the same way the buttons drive it).
    void addPhrase();         // Add
    void editPhrase();        // Edit
    void deleteSelected();    // Delete Selected
    void saveTopic();         // Save Topic
    void openTopic();         // Open Topic
    void importWordList();    // Import...
    void newTopic();          // New Topic
    void quit();              // Quit

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void updateCountLabel();
    void listClicked(QListWidgetItem* item);
    int selectedRow() const;
    int findItem(const QString& text) const;
    void insertSorted(const QString& text);
    std::vector<std::string> listItems() const;
    std::string upperField() const;
    std::string lowerField() const;
    void clearRowFields();
    void message(const QString& text);
    void writeTopicFile(const std::filesystem::path& file);

    Setup setup_;
    sagerun::TWordEntries entries_{};  // buffer of the topic file being read or written
    std::shared_ptr<LetterCatalogue> catalogue_;
    QImage background_;

    QLineEdit* editTopicName_ = nullptr;
    QListWidget* listBox_ = nullptr;
    QLabel* labelCount_ = nullptr;
    PreviewWidget* preview_ = nullptr;
    QLineEdit* editUpWord_ = nullptr;
    QLineEdit* editLowWord_ = nullptr;
    QPushButton* buttonAdd_ = nullptr;
    QPushButton* buttonEdit_ = nullptr;
    QPushButton* buttonDelete_ = nullptr;
    QPushButton* buttonNew_ = nullptr;
    QPushButton* buttonSave_ = nullptr;
    QPushButton* buttonOpen_ = nullptr;
    QPushButton* buttonQuit_ = nullptr;
    QPushButton* buttonImport_ = nullptr;
    std::filesystem::path importFolder_;  // where the import dialog starts
};

// Message texts, shared with the tests.
namespace text {
inline constexpr const char* kRowKeys = "You can only enter A..Z, dash, single quote and space";
inline constexpr const char* kTopicNameKeys =
    "Only these characters are allowed for Topic Name: A..Z, 0..9, dash, single quote, "
    "period and space";
inline constexpr const char* kTopicNameShape =
    "A Topic Name must not begin with a period, end with a space or a period, or be made "
    "only of periods and spaces";
inline constexpr const char* kEnterWords = "Please enter upper/lower words first";
inline constexpr const char* kAtLeast4 = "Please enter at least 4 letters";
inline constexpr const char* kMax500 = "The maximum number of items in the list is 500";
inline constexpr const char* kAlreadyInList = " already in the list";
inline constexpr const char* kSelectToUpdate = "Please select an item in the list to update";
inline constexpr const char* kEnterWordsToUpdate =
    "Please enter upper/lower words to update the selected item";
inline constexpr const char* kEnterTopicName = "Please enter Topic Name";
inline constexpr const char* kAtLeast10 = "Please enter at least 10 lines to make a topic";
inline constexpr const char* kNewTopic = "Reset all fields and create a new topic?";
inline constexpr const char* kQuit = "Quit Quillbox?";
inline constexpr const char* kWordsPhrases = " words/phrases";
}  // namespace text

}  // namespace quillbox
