/*
 * Shows the message boxes and file dialogs behind the Prompter interface. Each call is modal: exec
 * or the file dialog returns only when the player has answered, and the answer comes back as a
 * bool or an optional path. Both file choices share chooseFile, which converts between Qt strings
 * and file system paths.
 */
#include "Prompter.hpp"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace quillbox {

QString applicationTitle() { return QStringLiteral("Quillbox for Sagerun"); }

void QtPrompter::message(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

void QtPrompter::error(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtPrompter::askYesCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::Cancel, parent);
    // Return answers Yes; Escape or closing the box counts as Cancel and so gives false.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

bool QtPrompter::askOkCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // As above, with OK as the answer to Return and false for every way of backing out.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

namespace {

std::optional<std::filesystem::path> chooseFile(QWidget* parent, const QString& caption,
                                                const std::filesystem::path& folder,
                                                const QString& filter) {
    // decodeName and encodeName are a pair: the path goes to Qt and comes back in the encoding
    // used for file names, so names with accents survive.
    const QString chosen = QFileDialog::getOpenFileName(
        parent, caption, QFile::decodeName(folder.native().c_str()), filter);
    // The dialog returns an empty string when cancelled; it must not become an empty path, which
    // callers would take for a choice.
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

}  // namespace

std::optional<std::filesystem::path> QtPrompter::chooseTopicFile(
    QWidget* parent, const std::filesystem::path& folder) {
    // Linux file names keep their letter case, so both spellings are listed.
    return chooseFile(parent, QString(), folder, QStringLiteral("Sagerun Topic Files (*.lsp *.LSP)"));
}

std::optional<std::filesystem::path> QtPrompter::chooseWordList(
    QWidget* parent, const std::filesystem::path& folder) {
    // The dialog starts with the first filter, so both kinds of word list show at once.
    return chooseFile(parent, QStringLiteral("Import Word List"), folder,
                      QStringLiteral("Word Lists (*.kvtml *.KVTML *.txt *.TXT);;"
                                     "KDE Vocabulary Files (*.kvtml *.KVTML);;"
                                     "Text Files (*.txt *.TXT);;All Files (*)"));
}

}  // namespace quillbox
