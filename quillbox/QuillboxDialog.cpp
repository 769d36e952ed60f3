/*
 * Runs the topic editor's window: it lays out the controls at fixed positions, filters typed keys,
 * and carries out the buttons. The list box holds the working copy of the topic, each item as
 * "UPPER|LOWER"; entries_ is filled from it when saving and from the file when opening. Add, open
 * and import all insert through insertSorted, while Edit replaces an item where it stands. The
 * constructor leaves the letter catalogue empty, so loadLetters has to run before the preview can
 * show letters. Questions, messages and file choices go through the prompter.
 */
#include "QuillboxDialog.hpp"

#include "ImportPlan.hpp"
#include "LetterCatalogue.hpp"
#include "PreviewWidget.hpp"
#include "Prompter.hpp"
#include "QuillboxText.hpp"
#include "WordListReader.hpp"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quillbox {

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
constexpr int kListItemHeight = 20;

// The counterpart of toBytes. The length is passed along, so a zero byte would not end the text
// early.
QString fromBytes(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Items and fields hold the bytes of a row one character each (Latin-1), so a
// row written by someone else with bytes above 127 is saved back as it was.
// Typing only ever gives ASCII.
std::string toBytes(const QString& s) {
    std::string out;
    out.reserve(std::size_t(s.size()));
    // One character gives exactly one byte, so lengths agree on both sides: U+00E9 stays the byte
    // E9, while U+0141, which Latin-1 lacks, becomes 7F.
    for (QChar c : s) out.push_back(c.unicode() < 0x100 ? char(c.unicode()) : char(0x7F));
    return out;
}

// Paths are decoded as file names, not as Latin-1 like the rows; mixing the two would garble names
// with accents.
QString pathText(const std::filesystem::path& p) { return QFile::decodeName(p.native().c_str()); }

QFont dialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    // The controls sit at fixed pixel positions, so the size is in pixels too; a point size would
    // grow with the screen's resolution setting and overflow them.
    font.setPixelSize(13);
    return font;
}

QFont rowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setPixelSize(17);
    font.setBold(true);
    // The families are tried in order; the hint steers Qt to another fixed-width font when none of
    // them is installed.
    font.setStyleHint(QFont::Monospace);
    return font;
}

// Row fields: every letter is upper case, only A..Z, space, ' and - are kept.
// Typed keys are filtered (with a message) before they get here; this also
// covers pasted and dropped text.
class RowValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The input is changed in place, and the field takes the capitals over from it. One bad
    // character makes the whole change Invalid, and QLineEdit then refuses it: pasting "cat5" into
    // an empty field leaves it empty instead of giving CAT.
    State validate(QString& input, int&) const override {
        for (QChar& c : input) {
            if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
            // The range has to be tested before the cast. Cut down to a char, U+0141 would become
            // 0x41 and pass as the letter A.
            if (c.unicode() >= 0x80 || !isRowCharacter(char(c.unicode()))) return Invalid;
        }
        return Acceptable;
    }
};

// The list's rows are exactly 20 pixels high.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The width stays the style's own; only the height is fixed, so the font cannot change how
    // many rows are visible.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kListItemHeight);
        return size;
    }
};

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, const QColor& colour,
                  bool bold, int wrapWidth = 0) {
    auto* label = new QLabel(text, parent);
    // The label starts from its parent's font, so the window's font must be set before any label
    // is made.
    QFont font = parent->font();
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFocusPolicy(Qt::NoFocus);
    if (wrapWidth > 0) {
        label->setWordWrap(true);
        label->setFixedWidth(wrapWidth);
    }
    label->move(x, y);
    // Sized last, once text, font and wrapping are known. With a wrap width only the height still
    // adapts.
    label->adjustSize();
    return label;
}

// A label over its black shadow; the shadow is made first, so it lies below.
void makeLabelPair(QWidget* parent, const QString& text, QPoint shadow, QPoint label,
                   const QColor& colour, bool bold, int wrapWidth = 0) {
    makeLabel(parent, text, shadow.x(), shadow.y(), Qt::black, bold, wrapWidth);
    makeLabel(parent, text, label.x(), label.y(), colour, bold, wrapWidth);
}

QPushButton* makeButton(QWidget* parent, const QString& text, const char* name, QRect geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

}  // namespace

// Order matters here: the font comes before the controls that copy it, and the count label can
// only be updated once buildControls has made it. The catalogue is created empty and shared with
// the preview.
QuillboxDialog::QuillboxDialog(const Setup& setup, QWidget* parent)
    : QDialog(parent), setup_(setup), catalogue_(std::make_shared<LetterCatalogue>()) {
    setWindowTitle(QStringLiteral("Quillbox"));
    setFont(dialogFont());
    setFixedSize(kWindowWidth, kWindowHeight);
    setSizeGripEnabled(false);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint) &
                   ~Qt::WindowContextHelpButtonHint);

    const std::filesystem::path backgroundFile = setup_.programFolder / kBackgroundFile;
    // The result is not tested: a failed load leaves the image null, and paintEvent then draws a
    // gradient.
    background_.load(pathText(backgroundFile));

    // The first import starts in the home folder, later ones where the last word list was chosen.
    importFolder_ = QFile::encodeName(QDir::homePath()).toStdString();

    buildControls();
    updateCountLabel();
}

QuillboxDialog::~QuillboxDialog() = default;

// Creates each control as a child of the window, which deletes them with itself. Geometry is
// absolute, as the window cannot be resized. The preview is made before the row fields because
// their change signal uses it.
void QuillboxDialog::buildControls() {
    const QColor white(255, 255, 255);
    const QColor lightGrey(229, 229, 229);

    makeLabel(this, QStringLiteral("TOPIC NAME"), 32, 16, white, true);

    editTopicName_ = new QLineEdit(this);
    editTopicName_->setObjectName(QStringLiteral("EditTopicName"));
    editTopicName_->setGeometry(32, 40, 281, 24);
    editTopicName_->setMaxLength(kMaxTopicNameLength);
    // An empty name does not match the pattern but could still grow into a match, so the field can
    // be cleared; saveTopic is what refuses an empty name.
    editTopicName_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[A-Za-z0-9 &'()\\-.\\[\\]]{1,32}$")), editTopicName_));
    // The filter sees a key before the field does, so a refused key can be answered with a message
    // instead of vanishing silently.
    editTopicName_->installEventFilter(this);

    listBox_ = new QListWidget(this);
    listBox_->setObjectName(QStringLiteral("ListBox1"));
    listBox_->setGeometry(32, 80, 281, 369);
    listBox_->setFont(rowFont());
    listBox_->setItemDelegate(new FixedHeightDelegate(listBox_));
    listBox_->setUniformItemSizes(true);
    listBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    listBox_->setSortingEnabled(false);  // items are inserted at their sorted place
    // Both signals are needed: a click on the item that is already current changes no current
    // item, yet should fill the fields again. The focus test in the second keeps changes made by
    // code, while the player is elsewhere, from overwriting the fields.
    connect(listBox_, &QListWidget::itemClicked, this, &QuillboxDialog::listClicked);
    connect(listBox_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* current, QListWidgetItem*) {
                // Moving through the list with the keys picks items as clicks do.
                if (current && listBox_->hasFocus()) listClicked(current);
            });

    makeLabel(this, QStringLiteral("Total:"), 32, 456, white, true);
    labelCount_ = makeLabel(this, QStringLiteral("0") + QLatin1String(text::kWordsPhrases), 80, 456,
                            white, true);
    labelCount_->setObjectName(QStringLiteral("LabelCount"));

    preview_ = new PreviewWidget(this);
    preview_->setObjectName(QStringLiteral("Surface"));
    preview_->move(350, 40);
    // The preview shares this catalogue object, so it sees the pictures as soon as loadLetters
    // fills it.
    preview_->setCatalogue(catalogue_);
    preview_->setFocusPolicy(Qt::NoFocus);

    makeLabelPair(this, QStringLiteral("Upper Letters"), {386, 169}, {384, 168}, white, true);
    makeLabelPair(this, QStringLiteral("(max. 16 chars)"), {490, 169}, {488, 168}, lightGrey, false);

    auto makeRowEdit = [this](const char* name, int y) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(384, y, 193, 28);
        edit->setFont(rowFont());
        edit->setMaxLength(kMaxRowLength);
        edit->setValidator(new RowValidator(edit));
        edit->installEventFilter(this);
        // A change in either field sends both rows to the preview. The slot reads both pointers,
        // so neither field may be given text until both have been created.
        connect(edit, &QLineEdit::textChanged, this,
                [this] { preview_->setRows(editUpWord_->text(), editLowWord_->text()); });
        return edit;
    };
    editUpWord_ = makeRowEdit("EditUpWord", 184);

    makeLabelPair(this, QStringLiteral("Lower Letters"), {386, 217}, {384, 216}, white, true);
    makeLabelPair(this, QStringLiteral("(max. 16 chars)"), {490, 217}, {488, 216}, lightGrey, false);

    editLowWord_ = makeRowEdit("EditLowWord", 232);

    buttonAdd_ = makeButton(this, QStringLiteral("Add"), "Button2", {384, 272, 89, 33});
    buttonEdit_ = makeButton(this, QStringLiteral("&Edit"), "Button1", {496, 272, 81, 33});
    buttonDelete_ = makeButton(this, QStringLiteral("&Delete Selected"), "Button5", {384, 320, 193, 25});

    makeLabelPair(this, QStringLiteral("*Note: simply press return key to enter the words"),
                  {331, 356}, {330, 354}, white, false, 284);

    buttonNew_ = makeButton(this, QStringLiteral("&New Topic"), "Button6", {360, 384, 105, 33});
    buttonSave_ = makeButton(this, QStringLiteral("&Save Topic"), "Button3", {488, 384, 105, 33});
    buttonOpen_ = makeButton(this, QStringLiteral("&Open Topic"), "Button4", {360, 432, 105, 33});
    buttonQuit_ = makeButton(this, QStringLiteral("&Quit"), "Button7", {488, 432, 105, 33});
    // Under the list it fills, level with the count.
    buttonImport_ =
        makeButton(this, QStringLiteral("&Import..."), "ButtonImport", {237, 450, 76, 19});

    // Return in any field presses Add.
    buttonAdd_->setDefault(true);

    connect(buttonAdd_, &QPushButton::clicked, this, &QuillboxDialog::addPhrase);
    connect(buttonEdit_, &QPushButton::clicked, this, &QuillboxDialog::editPhrase);
    connect(buttonDelete_, &QPushButton::clicked, this, &QuillboxDialog::deleteSelected);
    connect(buttonSave_, &QPushButton::clicked, this, &QuillboxDialog::saveTopic);
    connect(buttonOpen_, &QPushButton::clicked, this, &QuillboxDialog::openTopic);
    connect(buttonNew_, &QPushButton::clicked, this, &QuillboxDialog::newTopic);
    connect(buttonQuit_, &QPushButton::clicked, this, &QuillboxDialog::quit);
    connect(buttonImport_, &QPushButton::clicked, this, &QuillboxDialog::importWordList);

    QWidget* order[] = {editTopicName_, listBox_,      editUpWord_, editLowWord_,
                        buttonAdd_,     buttonEdit_,   buttonDelete_, buttonNew_,
                        buttonSave_,    buttonOpen_,   buttonImport_, buttonQuit_};
    // Links neighbours in pairs, so twelve controls need eleven calls; the condition i + 1 keeps
    // the last pair inside the array. Import comes just before Quit although it was created last.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    editTopicName_->setFocus();
}

void QuillboxDialog::loadLetters() {
    const std::filesystem::path file = setup_.programFolder / kCatalogueFile;
    try {
        // Fills the object the preview already holds, so no new setCatalogue is needed, just a
        // repaint. If it throws, the catalogue keeps what it had and the window stays usable, at
        // first with a preview that shows no letters.
        catalogue_->load(file);
    } catch (const std::exception& e) {
        setup_.prompter->error(this, QString::fromLocal8Bit(e.what()));
    }
    preview_->update();
}

// ---- typed keys -------------------------------------------------------------

bool QuillboxDialog::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the field handle the key, true swallows it. Events other than key
    // presses, and those of other widgets, go to the base class.
    if (event->type() != QEvent::KeyPress ||
        (watched != editUpWord_ && watched != editLowWord_ && watched != editTopicName_))
        return QDialog::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    // Editing and control keys (backspace, return, arrows, shortcuts) pass.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString typed = key->text();
    // Text of more than one unit passes as well, such as a character outside the basic plane,
    // which arrives as two; the field's validator then judges it.
    if (typed.size() != 1 || typed[0].unicode() < 0x20 || typed[0].unicode() == 0x7F) return false;

    const char16_t c = typed[0].unicode();
    if (watched == editTopicName_) {
        // As in the row validator, the range test must precede the cast to char.
        if (c < 0x80 && isTopicNameCharacter(char(c))) return false;
        message(QLatin1String(text::kTopicNameKeys));
        return true;
    }
    const char16_t upper = (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
    if (upper < 0x80 && isRowCharacter(char(upper))) return false;  // the validator upper-cases
    message(QLatin1String(text::kRowKeys));
    return true;
}

void QuillboxDialog::keyPressEvent(QKeyEvent* event) {
    // The window has no Cancel button: Escape does not close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog's own handler would reject the dialog on Escape and so hide the window;
        // accepting the event also stops it from travelling further.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QuillboxDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!background_.isNull()) {
        painter.drawImage(QPoint(0, 0), background_);
        return;
    }
    // Without its picture the window still reads: dark panelling.
    QLinearGradient wood(0, 0, 0, height());
    wood.setColorAt(0.0, QColor(0x6B, 0x3F, 0x1F));
    wood.setColorAt(1.0, QColor(0x4A, 0x2A, 0x14));
    painter.fillRect(rect(), wood);
}

// ---- list helpers -----------------------------------------------------------

void QuillboxDialog::updateCountLabel() {
    labelCount_->setText(QString::number(listBox_->count()) + QLatin1String(text::kWordsPhrases));
    // The label is only as wide as its text was, so without this a count going from 9 to 10 would
    // be cut off.
    labelCount_->adjustSize();
}

void QuillboxDialog::listClicked(QListWidgetItem* item) {
    if (!item) return;
    const std::string text = toBytes(item->text());
    // Setting the fields fires textChanged, so the preview follows by itself. The item stays as it
    // is until Edit is pressed.
    editUpWord_->setText(fromBytes(splitItem(text, ItemPart::Upper)));
    editLowWord_->setText(fromBytes(splitItem(text, ItemPart::Lower)));
}

int QuillboxDialog::selectedRow() const {
    // Asks for the selection, not the current item, since an item can be current without being
    // selected. Single selection leaves at most one entry; -1 means none.
    const auto selected = listBox_->selectedItems();
    return selected.isEmpty() ? -1 : listBox_->row(selected.front());
}

int QuillboxDialog::findItem(const QString& text) const {
    // Looks at the items one by one because editPhrase can leave the list out of order, and a
    // binary search could then miss an item.
    for (int i = 0; i < listBox_->count(); ++i)
        if (listBox_->item(i)->text() == text) return i;
    return -1;
}

void QuillboxDialog::insertSorted(const QString& text) {
    // A fixed character-code order (the list never depends on the locale).
    int lo = 0, hi = listBox_->count();
    // Finds the first place whose item is greater than the text; equal texts go before it.
    // Inserting D into A, C, E: mid 1 is C, so lo becomes 2; mid 2 is E, so hi becomes 2, and D
    // goes in at 2. After an edit in place the result is still a valid index, though perhaps not
    // the sorted one.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(listBox_->item(mid)->text(), text, Qt::CaseSensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    listBox_->insertItem(lo, text);
}

std::vector<std::string> QuillboxDialog::listItems() const {
    // Copies the texts in the order shown, so the result stays usable while the list changes.
    // Saving and importing both start from it.
    std::vector<std::string> items;
    items.reserve(std::size_t(listBox_->count()));
    for (int i = 0; i < listBox_->count(); ++i) items.push_back(toBytes(listBox_->item(i)->text()));
    return items;
}

std::string QuillboxDialog::upperField() const { return toBytes(editUpWord_->text()); }
std::string QuillboxDialog::lowerField() const { return toBytes(editLowWord_->text()); }

void QuillboxDialog::clearRowFields() {
    // Each clear that changes a field fires textChanged, so the preview empties along with them.
    editUpWord_->clear();
    editLowWord_->clear();
}

void QuillboxDialog::message(const QString& text) { setup_.prompter->message(this, text); }

// ---- the buttons ------------------------------------------------------------

void QuillboxDialog::addPhrase() {
    // The checks run from the cheapest to the search through the list, and each failure returns
    // before anything has changed.
    const std::string upper = upperField(), lower = lowerField();
    if (upper.empty() && lower.empty()) {
        message(QLatin1String(text::kEnterWords));
        editUpWord_->setFocus();
        return;
    }
    if (sagerun::countLetters(upper) + sagerun::countLetters(lower) < kMinLetters) {
        message(QLatin1String(text::kAtLeast4));
        return;
    }
    // Tested before the duplicate search, so a full list reports that it is full even for a phrase
    // it already holds. ImportPlan follows the same order; change both together.
    if (listBox_->count() >= kMaxItems) {
        message(QLatin1String(text::kMax500));
        return;
    }
    // The comparison is made on the joined item, so ICE CREAM in one row and ICE over CREAM in two
    // are different phrases.
    const QString item = fromBytes(makeItem(upper, lower));
    if (findItem(item) >= 0) {
        message(item + QLatin1String(text::kAlreadyInList));
        return;
    }
    insertSorted(item);
    // Reached only by an accepted phrase; a refused one stays in the fields to be corrected.
    clearRowFields();
    editUpWord_->setFocus();
    updateCountLabel();
}

void QuillboxDialog::editPhrase() {
    // The index stays valid down to setText, because nothing in between adds or removes items.
    const int row = selectedRow();
    if (row < 0) {
        message(QLatin1String(text::kSelectToUpdate));
        editUpWord_->setFocus();
        return;
    }
    const std::string upper = upperField(), lower = lowerField();
    if (upper.empty() && lower.empty()) {
        message(QLatin1String(text::kEnterWordsToUpdate));
        editUpWord_->setFocus();
        return;
    }
    if (sagerun::countLetters(upper) + sagerun::countLetters(lower) < kMinLetters) {
        message(QLatin1String(text::kAtLeast4));
        return;
    }
    // A full list is no obstacle here: replacing an item leaves the count as it was, which is also
    // why the label is not refreshed.
    const QString item = fromBytes(makeItem(upper, lower));
    if (findItem(item) >= 0) {  // also when it is the selected item unchanged
        message(item + QLatin1String(text::kAlreadyInList));
        return;
    }
    listBox_->item(row)->setText(item);  // replaced in place, not re-sorted; stays selected
    clearRowFields();
    editUpWord_->setFocus();
}

void QuillboxDialog::deleteSelected() {
    const int row = selectedRow();
    if (row >= 0) {
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete listBox_->takeItem(row);
        // Taking an item out can make its neighbour current and selected. Both are undone, or
        // pressing Delete again would remove a phrase the player never picked.
        listBox_->clearSelection();
        listBox_->setCurrentItem(nullptr);
    }
    // Cleared after the removal, so that nothing a change of current item put into the fields
    // remains. This happens without a selection too, which makes the button empty the fields.
    clearRowFields();
    editUpWord_->setFocus();
    updateCountLabel();
}

void QuillboxDialog::saveTopic() {
    // Name, number of phrases and an existing file are checked in this order, and nothing is
    // written until all three are settled. Each failed check puts the focus where the player can
    // mend it.
    const std::string name = toBytes(editTopicName_->text());
    switch (checkTopicName(name)) {
    case TopicNameCheck::Empty:
        message(QLatin1String(text::kEnterTopicName));
        editTopicName_->setFocus();
        return;
    case TopicNameCheck::BadCharacter:
        message(QLatin1String(text::kTopicNameKeys));
        editTopicName_->setFocus();
        return;
    case TopicNameCheck::BadShape:
        message(QLatin1String(text::kTopicNameShape));
        editTopicName_->setFocus();
        return;
    case TopicNameCheck::Fine:
        break;
    }
    // Counts items in the list; a phrase still standing in the row fields and not yet added is not
    // part of the topic.
    if (listBox_->count() < kMinItemsToSave) {
        message(QLatin1String(text::kAtLeast10));
        editUpWord_->setFocus();
        return;
    }

    const std::string fileName = name + "." + std::string(sagerun::kMyTopicExtension);
    const std::filesystem::path file = setup_.topicFolder / fileName;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone also counts as
    // existing and leads to the question. With ec passed it does not throw; a status that cannot
    // be read counts as no file.
    const bool exists =
        sagerun::findTopicFile(setup_.topicFolder, name, sagerun::kMyTopicExtension).has_value() ||
        std::filesystem::exists(std::filesystem::symlink_status(file, ec));
    if (exists) {
        const QString question = QStringLiteral("Topic file \"") + fromBytes(name) +
                                 QStringLiteral("\" already available, overwrite the existing file?");
        // Cancel ends the save with name and list as they were, so the player can choose another
        // name.
        if (!setup_.prompter->askYesCancel(this, question)) return;
    }

    try {
        writeTopicFile(file);
    } catch (const std::exception& e) {
        // After a failed write the list still holds everything, and the save can be tried again.
        setup_.prompter->error(this, QString::fromLocal8Bit(e.what()));
        return;
    }
    message(QStringLiteral("\"") + fromBytes(name) +
            QStringLiteral("\" saved. This new topic is now available in \"My Topics\" category in the game."));
}

void QuillboxDialog::writeTopicFile(const std::filesystem::path& file) {
    // Every entry is cleared (rows empty, usage marks 0) and the rows centred.
    entries_ = entriesFromItems(listItems());
    // The namespace has to be spelled out: inside the class the plain name finds this method and
    // not the library's function.
    sagerun::writeTopicFile(file, entries_);
}

void QuillboxDialog::openTopic() {
    const auto chosen = setup_.prompter->chooseTopicFile(this, setup_.topicFolder);
    if (!chosen) {
        updateCountLabel();
        return;
    }
    try {
        // A topic file is exactly one record long; anything else is not one of
        // ours (or was cut short), and saving it back would change its size.
        std::error_code ec;
        // When the size cannot be found, ec is set and the comparison is skipped; readTopicFile
        // then deals with the file.
        const auto size = std::filesystem::file_size(*chosen, ec);
        if (!ec && size != sagerun::kTopicFileSize)
            throw std::runtime_error("The file \"" + chosen->string() + "\" is damaged: it holds " +
                                     std::to_string(size) + " bytes, a topic file holds " +
                                     std::to_string(sagerun::kTopicFileSize) + ".");
        // Overwrites entries_ even if the next check refuses the file. The list, not entries_, is
        // what counts: writeTopicFile fills entries_ anew from it at each save.
        entries_ = sagerun::readTopicFile(*chosen);
        // A topic written elsewhere is refused rather than changed by a save.
        if (const auto changed = phraseChangedBySaving(entries_))
            throw std::runtime_error("Quillbox cannot open the topic file \"" + chosen->string() +
                                     "\" without changing it: " + *changed + ".");
    } catch (const std::exception& e) {
        // The list keeps what it held.
        setup_.prompter->error(this, QString::fromLocal8Bit(e.what()));
        return;
    }

    // The old list goes only now, when the file has been read and accepted; clearing it earlier
    // would lose the player's phrases on an error.
    listBox_->clear();
    // The phrases go in by character code, so the order of the file is not kept in the list.
    for (const auto& [upper, lower] : sagerun::editableRows(entries_))
        insertSorted(fromBytes(makeItem(upper, lower)));

    const std::string fileName = chosen->filename().string();
    const std::string name = topicNameOfFile(fileName);
    // The same check as in saveTopic, so a name put into the field here can be saved again without
    // a change.
    if (checkTopicName(name) == TopicNameCheck::Fine) {
        editTopicName_->setText(fromBytes(name));
    } else {
        // The file's name cannot be saved again as it is; the player picks a new one.
        editTopicName_->clear();
        message(QStringLiteral("The name of the file \"") + pathText(chosen->filename()) +
                QStringLiteral("\" cannot be used as Topic Name; please enter a new Topic Name"));
    }

    // Whatever stood in the row fields belonged to the former topic.
    clearRowFields();
    editUpWord_->setFocus();
    updateCountLabel();
}

void QuillboxDialog::importWordList() {
    const auto chosen = setup_.prompter->chooseWordList(this, importFolder_);
    if (!chosen) return;
    // Remembered before the file is read, so the next dialog opens in this folder even when the
    // import fails.
    importFolder_ = chosen->parent_path();

    const std::vector<std::string> existing = listItems();
    // The plan works on copies of the list's texts. The list box itself is not touched until the
    // whole file has been read, so an import goes in completely or not at all.
    ImportPlan plan(existing);
    try {
        importWordListFile(*chosen, plan);
    } catch (const std::exception& e) {
        // Nothing is added from a file that cannot be read to its end.
        setup_.prompter->error(this, QString::fromLocal8Bit(e.what()));
        return;
    }
    // The plan has already tested these against the list, against each other and against the
    // limit, so they skip the checks of addPhrase.
    for (const std::string& item : plan.items()) insertSorted(fromBytes(item));
    // List and count are brought up to date before the summary appears, so the window behind the
    // box already shows the result. The row fields keep what was typed.
    updateCountLabel();
    editUpWord_->setFocus();
    // Shown even when nothing was added; the text then begins "Added 0 phrases" and gives the
    // reasons for any that were skipped.
    message(QString::fromStdString(importSummary(plan.counts())));
}

void QuillboxDialog::newTopic() {
    // Asked every time, even with an empty list. Yes empties only the window; topic files already
    // saved stay on disk.
    if (!setup_.prompter->askYesCancel(this, QLatin1String(text::kNewTopic))) return;
    editTopicName_->clear();
    clearRowFields();
    listBox_->clear();
    updateCountLabel();
    editTopicName_->setFocus();
}

void QuillboxDialog::quit() {
    // Only OK closes the window; Cancel or Escape in the box returns to it with everything
    // unchanged.
    if (setup_.prompter->askOkCancel(this, QLatin1String(text::kQuit))) close();
}

}  // namespace quillbox
