#pragma once
// Everything the window asks the player: messages, questions and the file to
// open. The program uses the Qt boxes and the file dialog; tests put in their
// own answers.

#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace quillbox {

class Prompter {
public:
    virtual ~Prompter() = default;

    // A plain message with an OK button.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // An error (a file that could not be read or written).
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A question with the buttons Yes and Cancel; true for Yes.
    virtual bool askYesCancel(QWidget* parent, const QString& text) = 0;
    // A question with the buttons OK and Cancel; true for OK.
    virtual bool askOkCancel(QWidget* parent, const QString& text) = 0;
    // The topic file to open, starting in `folder`; nothing when cancelled.
    virtual std::optional<std::filesystem::path> chooseTopicFile(
        QWidget* parent, const std::filesystem::path& folder) = 0;
    // The word list to import (.kvtml, .txt), starting in `folder`; nothing
    // when cancelled.
    virtual std::optional<std::filesystem::path> chooseWordList(
        QWidget* parent, const std::filesystem::path& folder) = 0;
};

// The real boxes and the real file dialog.
class QtPrompter : public Prompter {
public:
    void message(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    bool askYesCancel(QWidget* parent, const QString& text) override;
    bool askOkCancel(QWidget* parent, const QString& text) override;
    std::optional<std::filesystem::path> chooseTopicFile(
        QWidget* parent, const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> chooseWordList(
        QWidget* parent, const std::filesystem::path& folder) override;
};

// The title of every box.
QString applicationTitle();

}  // namespace quillbox
