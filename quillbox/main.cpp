// Quillbox: the topic writer that comes with Sagerun. It lives in the game
// folder's TOPIC/ folder and saves the player's topics there. With arguments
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
    setup.programFolder = sagerun::executableFolder();
    setup.topicFolder = sagerun::writablePath(sagerun::gameFolderFromQuillbox(setup.programFolder),
                                              "TOPIC");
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
