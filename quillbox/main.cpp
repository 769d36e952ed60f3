// Quillbox: the topic writer that comes with Sagerun. In a portable game
// folder it lives in TOPIC/ and saves the player's topics there; installed, it
// reads its pictures from the installed game folder and saves the topics
// where the game keeps the player's files (GamePaths.hpp). With arguments
// (--import, --help, --version) it runs in the terminal and opens no window.

#include "CommandLine.hpp"
#include "Prompter.hpp"
#include "QuillboxDialog.hpp"

#include "GamePaths.hpp"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    if (quillbox::isCommandLineRun(argc, argv)) return quillbox::runCommandLine(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(quillbox::applicationTitle());

    quillbox::QtPrompter prompter;
    quillbox::QuillboxDialog::Setup setup;
    const std::filesystem::path programFolder = sagerun::executableFolder();
    setup.programFolder = sagerun::quillboxResourceFolder(programFolder);
    setup.topicFolder = sagerun::writablePath(sagerun::gameFolderFromQuillbox(programFolder), "TOPIC");
    std::error_code ec;
    std::filesystem::create_directories(setup.topicFolder, ec);
    setup.prompter = &prompter;

    quillbox::QuillboxDialog window(setup);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    QTimer::singleShot(0, &window, [&window] { window.loadLetters(); });
    return app.exec();
}
