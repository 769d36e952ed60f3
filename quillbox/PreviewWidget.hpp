#pragma once
// The 260 x 100 preview: the two rows in letter pictures on a piece of shelf,
// centred the way the game will show them.

#include <QWidget>

#include <memory>
#include <string>

namespace quillbox {

class LetterCatalogue;

class PreviewWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 260;
    static constexpr int kHeight = 100;
    static constexpr int kUpperRowY = 20;
    static constexpr int kLowerRowY = 57;
    static constexpr int kFirstColumnX = 17;
    static constexpr int kColumnStep = 14;

    explicit PreviewWidget(QWidget* parent = nullptr);

    void setCatalogue(std::shared_ptr<const LetterCatalogue> catalogue);

    // The texts of the two row fields, exactly as typed.
    void setRows(const QString& upper, const QString& lower);

    // What a row field's text shows: the centring of a saved row applied to the
    // text unchanged (typed leading spaces included). Character i is drawn at
    // x = 17 + 14 i.
    static std::string shownRow(const QString& fieldText);

    std::string shownUpperRow() const { return shownRow(upper_); }
    std::string shownLowerRow() const { return shownRow(lower_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRow(class QPainter& painter, const std::string& row, int y) const;

    std::shared_ptr<const LetterCatalogue> catalogue_;
    QString upper_, lower_;
};

}  // namespace quillbox
