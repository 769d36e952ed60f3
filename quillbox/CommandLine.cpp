/*
 * Turns a word list into a topic file without opening a window. isCommandLineRun decides from the
 * raw arguments whether anything besides Qt's window options was given; runCommandLine then parses
 * them into an ImportRequest, and runImport reads the list, settles the target and writes the
 * file. Problems are reported on stderr and come back as a nonzero status, while the summary and
 * the success message go to stdout.
 */
#include "CommandLine.hpp"

#include "ImportPlan.hpp"
#include "QuillboxText.hpp"
#include "TopicFile.hpp"
#include "WordListReader.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>

namespace quillbox {

namespace {

namespace fs = std::filesystem;

// Exit statuses: 1 when the import itself fails, 2 when the arguments are wrong, 0 on success.
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

// Options Qt's window system takes from the command line, without dashes;
// the first set takes a value.
const std::set<QString> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin",      "qwindowgeometry",
    "geometry", "qwindowtitle",       "title",         "qwindowicon", "icon",
    "style",    "stylesheet",         "session",       "display"};
const std::set<QString> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its dashes and without "=value"; empty for an
// argument that is no option.
QString optionName(const QString& argument) {
    // A lone "-" or "--" also gives an empty name, which is in neither Qt set, so withoutQtOptions
    // keeps it.
    if (!argument.startsWith(u'-') || argument == u"-" || argument == u"--") return {};
    QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    // "--platform=xcb" and "-platform" both give "platform".
    return name.section(u'=', 0, 0);
}

bool hasInlineValue(const QString& argument) {
    return argument.contains(u'=');
}

// The arguments without Qt's window options (they mean nothing here).
QStringList withoutQtOptions(const QStringList& arguments, bool* onlyQtOptions) {
    // The program's name stays in front because the parser skips the first entry; value(0) gives
    // an empty string if the list is empty.
    QStringList rest{arguments.value(0)};
    bool onlyQt = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString name = optionName(arguments[i]);
        if (kQtOptionsWithValue.count(name)) {
            // "-platform xcb" drops two arguments, "-platform=xcb" one. If the value is missing at
            // the end, the loop simply ends.
            if (!hasInlineValue(arguments[i])) ++i;  // its value
        } else if (!kQtFlags.count(name)) {
            rest << arguments[i];
            onlyQt = false;
        }
    }
    if (onlyQtOptions) *onlyQtOptions = onlyQt;
    return rest;
}

// Works on the bare argv, so isCommandLineRun can use it before any Qt application object exists.
QStringList argumentList(int argc, char** argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
    return list;
}

void say(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
    std::fputc('\n', stream);
}

int fail(const std::string& text, int status = kFailed) {
    say(stderr, "Quillbox: " + text);
    return status;
}

fs::path pathOf(const QString& text) {
    return fs::path(QFile::encodeName(text).toStdString());
}

std::string inQuotes(const fs::path& p) {
    return "\"" + p.string() + "\"";
}

// The texts complete the sentence "cannot be used (...)" in resolveTarget, hence no capital and no
// full stop.
const char* nameProblem(TopicNameCheck check) {
    switch (check) {
        case TopicNameCheck::Empty: return "it is empty";
        case TopicNameCheck::BadCharacter:
            return "a Topic Name is at most 32 of A..Z, a..z, 0..9, space, & ' ( ) - . [ ]";
        case TopicNameCheck::BadShape:
            return "a Topic Name must not begin with a period, end with a space or a period, or "
                   "be made only of periods and spaces";
        case TopicNameCheck::Fine: break;
    }
    return "";
}

struct ImportRequest {
    fs::path input;
    fs::path output;
    // Unset means that --name was not given; an empty name that was given stays empty and does not
    // fall back to the word list's name.
    std::optional<std::string> name;
    bool overwrite = false;
};

// Where the topic goes and under which name: a folder gets NAME.lsp (the name
// given or the word list's own), a file name ending in .lsp or .lsd is taken
// as it is.
struct Target {
    fs::path folder;
    std::string name;
    std::string extension;
};

// Returns nothing on failure, with the reason in problem; it creates no folder or file.
std::optional<Target> resolveTarget(const ImportRequest& request, std::string& problem) {
    Target target;
    std::error_code ec;
    // With the error code this does not throw: a path that does not exist counts as no folder and
    // must then pass as a topic file name.
    if (fs::is_directory(request.output, ec)) {
        target.folder = request.output;
        // Without --name, "lists/animals.txt" gives the topic name "animals".
        target.name = request.name.value_or(request.input.stem().string());
        target.extension = std::string(sagerun::kMyTopicExtension);
    } else {
        const std::string file = request.output.filename().string();
        // Longer than four characters means that a bare ".lsp" has no extension here and is
        // refused, while "a.lsp" passes.
        const std::string extension = sagerun::asciiLower(
            file.size() > 4 ? std::string_view(file).substr(file.size() - 4) : std::string_view());
        if (extension != ".lsp" && extension != ".lsd") {
            problem = "The output " + inQuotes(request.output) +
                      " is neither a folder nor a topic file ending in .lsp.";
            return std::nullopt;
        }
        target.folder = request.output.parent_path();
        target.name = topicNameOfFile(file);
        // Kept without the period and in the case typed: "Birds.LSP" gives "LSP". runImport puts
        // the period back.
        target.extension = file.substr(file.size() - 3);
        // A --name that differs only in case is accepted, but the spelling of the output file is
        // the one used.
        if (request.name &&
            sagerun::asciiLower(*request.name) != sagerun::asciiLower(target.name)) {
            problem = "The --name \"" + *request.name + "\" and the output file " +
                      inQuotes(fs::path(file)) +
                      " name two different topics; give a folder with --output to use --name.";
            return std::nullopt;
        }
    }
    // Both branches meet here, so a name taken from a file is checked just like one given with
    // --name.
    if (const auto check = checkTopicName(target.name); check != TopicNameCheck::Fine) {
        problem = "The topic name \"" + printableRow(target.name) + "\" cannot be used (" +
                  nameProblem(check) + "); choose another with --name.";
        return std::nullopt;
    }
    return target;
}

// Everything that can refuse the import comes before writeTopicFile, so a list that is too short,
// a bad name or an existing file leaves the disk as it was.
int runImport(const ImportRequest& request) {
    ImportPlan plan;
    try {
        importWordListFile(request.input, plan);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    // Printed before the checks, so the counts also appear when the import is then refused.
    say(stdout, importSummary(plan.counts()));

    const int phrases = int(plan.items().size());
    if (phrases == 0)
        return fail("The word list " + inQuotes(request.input) +
                    " gives no phrase a topic can hold. No topic written.");
    if (phrases < kMinTopicPhrases)
        return fail("The word list " + inQuotes(request.input) + " gives only " +
                    std::to_string(phrases) + (phrases == 1 ? " phrase" : " phrases") +
                    "; a topic needs at least " + std::to_string(kMinTopicPhrases) +
                    ". No topic written.");

    std::string problem;
    const auto target = resolveTarget(request, problem);
    if (!target) return fail(problem);
    // A plain "birds.lsp" has an empty parent path; the search for an existing file needs a real
    // folder, so it looks in the current one.
    const fs::path folder = target->folder.empty() ? fs::path(".") : target->folder;
    const fs::path file = target->folder / (target->name + "." + target->extension);
    std::error_code ec;
    // symlink_status does not follow links, so even a link whose target is gone counts as existing
    // and needs --overwrite.
    const bool exists = sagerun::findTopicFile(folder, target->name, target->extension) ||
                        fs::exists(fs::symlink_status(file, ec));
    if (exists && !request.overwrite)
        return fail("The topic file " + inQuotes(fs::path(file)) +
                    " exists already; add --overwrite to replace it.");

    // Saved the way the window saves its list: in character-code order.
    std::vector<std::string> items = plan.items();
    // Compares character codes, so "Zoo" comes before "apple".
    std::sort(items.begin(), items.end());
    fs::path written;
    try {
        written = sagerun::writeTopicFile(file, entriesFromItems(items));
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    say(stdout, "Topic \"" + target->name + "\" written to " + inQuotes(written) + " (" +
                    std::to_string(phrases) + " phrases).");
    return 0;
}

}  // namespace

// "-style fusion" alone gives false. Any other argument gives true, even a stray word, which
// runCommandLine then reports.
bool isCommandLineRun(int argc, char** argv) {
    bool onlyQtOptions = true;
    withoutQtOptions(argumentList(argc, argv), &onlyQtOptions);
    return !onlyQtOptions;
}

int runCommandLine(int argc, char** argv) {
    // The core application needs no display, so an import also runs where no window could open.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillbox"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLBOX_VERSION));

    QCommandLineParser parser;
    // Makes "-import" mean "--import"; by default Qt would read it as a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Quillbox writes topics for Sagerun. Without options it opens its window.\n"
        "With --import it turns a word list into a topic file without opening a window:\n"
        "a KDE vocabulary file (.kvtml, KVTML 2.0) or a text file with one phrase a line\n"
        "('#' starts a comment line; 'UPPER|LOWER' gives the two rows itself)."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption import(QStringLiteral("import"),
                                    QStringLiteral("Import the word list <file>."),
                                    QStringLiteral("file"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        QStringLiteral("Write the topic to <topic> (a file ending in .lsp), or into the folder "
                       "<topic> as <name>.lsp."),
        QStringLiteral("topic"));
    const QCommandLineOption name(
        QStringLiteral("name"),
        QStringLiteral("The topic's name when --output is a folder (by default the word list's "
                       "file name)."),
        QStringLiteral("name"));
    const QCommandLineOption overwrite(QStringLiteral("overwrite"),
                                       QStringLiteral("Replace a topic file that exists already."));
    parser.addOptions({import, output, name, overwrite});

    // Filtered again because the parser would report Qt's window options as unknown.
    const QStringList arguments = withoutQtOptions(QCoreApplication::arguments(), nullptr);
    auto usage = [](const std::string& text) {
        return fail(text + "\nTry \"quillbox --help\" for the options.", kBadArguments);
    };
    // parse() leaves errors to the caller, whereas process() would print them and exit by itself.
    // That is why help and version are handled by hand below.
    if (!parser.parse(arguments)) return usage(parser.errorText().toStdString());
    // showHelp and showVersion end the program, so they must come before the checks that demand
    // --import and --output.
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        return usage("Unexpected argument \"" + parser.positionalArguments().front().toStdString() +
                     "\".");
    if (!parser.isSet(import)) return usage("--output, --name and --overwrite go with --import.");
    if (!parser.isSet(output)) return usage("--import needs --output (a topic file or a folder).");

    ImportRequest request;
    request.input = pathOf(parser.value(import));
    request.output = pathOf(parser.value(output));
    if (parser.isSet(name)) request.name = parser.value(name).toStdString();
    request.overwrite = parser.isSet(overwrite);
    return runImport(request);
}

}  // namespace quillbox
