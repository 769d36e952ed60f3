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
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

bool QtPrompter::askOkCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

std::optional<std::filesystem::path> QtPrompter::chooseTopicFile(
    QWidget* parent, const std::filesystem::path& folder) {
    // Linux file names keep their letter case, so both spellings are listed.
    const QString chosen = QFileDialog::getOpenFileName(
        parent, QString(), QFile::decodeName(folder.native().c_str()),
        QStringLiteral("Sagerun Topic Files (*.lsp *.LSP)"));
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

}  // namespace quillbox
