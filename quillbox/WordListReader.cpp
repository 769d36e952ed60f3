/*
 * Reads a word list, either a KDE vocabulary file or plain text with one phrase per line, and
 * hands the phrases to a sink as code points. importWordListFile loads the bytes within a size
 * limit and passes them to readWordList, which picks the format from the file name or, failing
 * that, from the content. The chosen reader calls the sink while it is still parsing, so phrases
 * already delivered stay delivered when a later error throws. The readers word their errors as
 * clauses, which importWordListFile completes with the file's name.
 */
#include "WordListReader.hpp"

#include "ImportPlan.hpp"
#include "FileRead.hpp"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace quillbox {

namespace {

constexpr int kMaxXmlDepth = 64;
constexpr int kEntityExpansionLimit = 256;

bool endsWithNoCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    return std::equal(end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()),
                      [](char a, char b) {
                          if (b >= 'a' && b <= 'z' && a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
                          return a == b;
                      });
}

// substr clamps to the text's length, so a text shorter than start compares unequal and needs no
// size check.
bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// A letter beyond the folding table (Vietnamese, Latin Extended-B and
// Additional) that is a plain letter with marks on it counts as that letter.
char32_t baseLetter(char32_t cp) {
    if (cp <= 0x17F || !QChar::isLetter(cp)) return cp;
    const QString decomposed = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_D);
    // Full decomposition puts the base letter first: U+1EBF becomes 'e' and two marks, and returns
    // as 'e'. A letter with a base outside ASCII, such as an accented Greek one, comes back
    // unchanged.
    if (!decomposed.isEmpty() && decomposed[0].unicode() < 0x80) return decomposed[0].unicode();
    return cp;
}

std::u32string codePoints(QStringView text) {
    std::u32string out;
    out.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text[i].unicode();
        // A character beyond U+FFFF takes two UTF-16 units. Both are joined into one code point
        // and the extra ++i skips the second; the bounds test keeps a high surrogate at the very
        // end from reading past the text.
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        out += baseLetter(cp);  // a lone surrogate is dropped with the other non-letters
    }
    return out;
}

// ---- KVTML ------------------------------------------------------------------

void readKvtml(std::string_view bytes, const PhraseSink& sink) {
    // fromRawData does not copy, so bytes must stay alive until parsing ends.
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    // Entities are refused below before any is used; this is the second lock.
    xml.setEntityExpansionLimit(kEntityExpansionLimit);

    std::vector<QString> open;  // names of the open elements
    bool inFirstTranslation = false;
    bool haveText = false;
    QString text;
    auto parentIs = [&](QStringView name) { return !open.empty() && open.back() == name; };

    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::DTD:
                // The DTD comes before the root element, so this throws before a phrase has
                // reached the sink. A DTD that declares no entities passes.
                if (!xml.entityDeclarations().isEmpty())
                    throw WordListError(
                        "it declares XML entities, which a vocabulary file never "
                        "needs (a nest of them can blow up to gigabytes)");
                break;
            case QXmlStreamReader::StartElement: {
                const QString name = xml.name().toString();
                if (open.empty()) {
                    if (name != u"kvtml")
                        throw WordListError("it is XML but not a KDE vocabulary file (KVTML)");
                    const QString version =
                        xml.attributes().value(QLatin1StringView("version")).toString();
                    // A missing version is accepted; a given one must begin with 2, so "2.0"
                    // passes and "1.0" throws.
                    if (!version.isEmpty() && !version.startsWith(u'2'))
                        throw WordListError("it is a KVTML " + version.toStdString() +
                                            " file; only KVTML 2.0 files can be imported");
                }
                // open holds only the ancestors at this point, so 64 levels are accepted and the
                // 65th throws.
                if (int(open.size()) >= kMaxXmlDepth)
                    throw WordListError("its XML is nested too deeply");
                if (name == u"entry" && parentIs(u"entries")) {
                    haveText = false;
                    text.clear();
                } else if (name == u"translation" && parentIs(u"entry")) {
                    // The phrase comes from the translation whose id is exactly "0", wherever it
                    // stands in its entry.
                    inFirstTranslation = xml.attributes().value(QLatin1StringView("id")) == u"0";
                } else if (name == u"text" && parentIs(u"translation") && inFirstTranslation &&
                           !haveText) {
                    // This call reads on to the element's own end tag, so the loop never sees that
                    // tag. The break below leaves the switch before the push; a pushed name would
                    // not be popped and would upset the later parent checks.
                    text = xml.readElementText(QXmlStreamReader::SkipChildElements);
                    haveText = true;
                    break;  // the end element is read already
                }
                open.push_back(name);
                break;
            }
            case QXmlStreamReader::EndElement:
                if (open.empty()) break;
                if (open.back() == u"entry" && haveText) {
                    const QString phrase = text.trimmed();
                    // The second argument is the sink's barSplits: false for vocabulary entries,
                    // true for the lines of a text file.
                    if (!phrase.isEmpty()) sink(codePoints(phrase), false);
                    // Cleared so that the end of another entry element without a text of its own
                    // does not send the same phrase again.
                    haveText = false;
                } else if (open.back() == u"translation") {
                    inFirstTranslation = false;
                }
                open.pop_back();
                break;
            default: break;
        }
    }
    // atEnd() is also true after an error, so the loop ends alike for broken and complete files
    // and only this check tells them apart.
    if (xml.hasError())
        throw WordListError("it is not well-formed XML (line " + std::to_string(xml.lineNumber()) +
                            ", column " + std::to_string(xml.columnNumber()) + ": " +
                            xml.errorString().toStdString() + ")");
}

// ---- plain text -------------------------------------------------------------

// Windows-1252 for bytes 0x80..0x9F; the rest as Latin-1.
QString fromWindows1252(std::string_view bytes) {
    // Windows-1252 leaves a few of these bytes undefined, such as 0x81; the table gives them their
    // own number, so one byte makes exactly one character and the buffer below is filled to its
    // end.
    static const char16_t high[32] = {
        0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021, 0x2C6,  0x2030, 0x160,
        0x2039, 0x152,  0x8D,   0x17D,  0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (unsigned char b : bytes)
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b));
    return text;
}

// Text bytes never hold NUL, and control characters other than white space
// are rare in them.
bool looksLikeText(std::string_view bytes) {
    std::size_t controls = 0;
    for (unsigned char b : bytes) {
        if (b == 0) return false;
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v') ++controls;
    }
    // One control byte in 64 is tolerated: 640 bytes may hold 10, fewer than 64 may hold none.
    // Empty input passes.
    return controls * 64 <= bytes.size();
}

QString decodeText(std::string_view bytes) {
    // UTF-16 is recognised by its byte order mark alone, and before looksLikeText runs, which
    // would refuse it for the NUL byte that accompanies an ASCII character there.
    const bool utf16le = startsWith(bytes, "\xFF\xFE"), utf16be = startsWith(bytes, "\xFE\xFF");
    if (utf16le || utf16be) {
        QStringDecoder decoder(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::ConvertInvalidToNull);
        QString text =
            decoder.decode(QByteArrayView(bytes.data() + 2, qsizetype(bytes.size() - 2)));
        // The decoder flag turns invalid input into NUL, so the search finds broken sequences as
        // well as NULs that were really in the file.
        if (decoder.hasError() || text.contains(QChar(0)))
            throw WordListError("it is not a text file (broken UTF-16)");
        return text;
    }
    if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!looksLikeText(bytes)) throw WordListError("it is not a text file (it holds binary bytes)");
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // Not UTF-8: an older list, most likely written on Windows.
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

void readText(std::string_view bytes, const PhraseSink& sink) {
    const QString text = decodeText(bytes);
    qsizetype start = 0;
    while (start <= text.size()) {
        // CR and LF each end a line, so CR LF yields an extra empty line, which is skipped like
        // other blank ones. Trimming comes before the '#' test, so indented '#' lines are skipped
        // too.
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
        const QStringView line = QStringView(text).mid(start, end - start).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#')) sink(codePoints(line), true);
        start = end + 1;
    }
}

bool looksLikeXml(std::string_view bytes) {
    if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // The length 4 is needed because the literal contains a NUL: without it the view would end
    // after the two mark bytes and match every big-endian UTF-16 text that has the mark.
    if (startsWith(bytes, "\xFF\xFE<") || startsWith(bytes, std::string_view("\xFE\xFF\0<", 4)))
        return true;
    const auto first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

}  // namespace

WordListFormat readWordList(std::string_view bytes, std::string_view fileName,
                            const PhraseSink& sink) {
    WordListFormat format;
    // A matching ending outranks the content: "list.txt" is read as lines even if it begins with
    // '<'. The bytes are consulted only for other names.
    if (endsWithNoCase(fileName, ".kvtml"))
        format = WordListFormat::Kvtml;
    else if (endsWithNoCase(fileName, ".txt"))
        format = WordListFormat::Text;
    else
        format = looksLikeXml(bytes) ? WordListFormat::Kvtml : WordListFormat::Text;

    if (format == WordListFormat::Kvtml) {
        if (!looksLikeXml(bytes)) throw WordListError("it is not a KDE vocabulary file (KVTML)");
        readKvtml(bytes, sink);
    } else {
        readText(bytes, sink);
    }
    return format;
}

WordListFormat importWordListFile(const std::filesystem::path& file, ImportPlan& plan) {
    const std::string name = "\"" + file.string() + "\"";
    std::string bytes;
    try {
        // One byte more than allowed is requested, so that the size check below can tell a file of
        // exactly kMaxWordListBytes from a longer one.
        const auto raw = sagerun::readRegularFile(
            file, {.maxBytes = kMaxWordListBytes + 1, .refuseLarger = false, .followLinks = true,
                   .kind = "word list"});
        bytes.assign(raw.begin(), raw.end());
    } catch (const sagerun::FileError& e) {
        // The FileError text is passed on as it is, without the "Cannot import" wording used
        // below.
        throw WordListError(e.what());
    }
    if (bytes.size() > kMaxWordListBytes)
        throw WordListError("Cannot import the word list " + name + ": it is larger than " +
                            std::to_string(kMaxWordListBytes >> 20) + " MB.");
    try {
        return readWordList(
            bytes, file.filename().string(),
            [&](std::u32string_view phrase, bool barSplits) { plan.add(phrase, barSplits); });
    } catch (const WordListError& e) {
        // Adds the start and the final period, as in: Cannot import the word list "a.txt": it is
        // not a text file (broken UTF-16). Messages thrown by the readers must therefore be
        // clauses without a period.
        throw WordListError("Cannot import the word list " + name + ": " + e.what() + ".");
    }
}

}  // namespace quillbox
