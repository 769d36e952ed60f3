// Quillbox: the topic writer that comes with Sagerun. It lives in the game
// folder's TOPIC/ folder and saves the player's topics there.

#include "Prompter.hpp"
#include "QuillboxDialog.hpp"

#include "GamePaths.hpp"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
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
