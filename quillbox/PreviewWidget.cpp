/*
 * Paints two rows of text as letter pictures over a background. New rows or a new catalogue only
 * request a repaint; paintEvent then draws the background first and the rows over it, looking the
 * pictures up by name each time.
 */
#include "PreviewWidget.hpp"

#include "LetterCatalogue.hpp"
#include "QuillboxText.hpp"

#include <QPainter>

namespace quillbox {

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(kWidth, kHeight);
    // Qt no longer erases the widget before painting, so paintEvent has to fill the area itself,
    // also when there is no background picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewWidget::setCatalogue(std::shared_ptr<const LetterCatalogue> catalogue) {
    catalogue_ = std::move(catalogue);
    update();
}

void PreviewWidget::setRows(const QString& upper, const QString& lower) {
    if (upper == upper_ && lower == lower_) return;
    upper_ = upper;
    lower_ = lower;
    update();
}

std::string PreviewWidget::shownRow(const QString& fieldText) {
    return previewRow(fieldText.toLatin1().toStdString());
}

void PreviewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const CatalogueImage* background = catalogue_ ? catalogue_->find("PartialBG") : nullptr;
    if (background)
        painter.drawImage(QPoint(0, 0), background->sheet, background->frameRect(0));
    else
        painter.fillRect(rect(), QColor(0x4A, 0x2A, 0x14));
    drawRow(painter, shownUpperRow(), kUpperRowY);
    drawRow(painter, shownLowerRow(), kLowerRowY);
}

void PreviewWidget::drawRow(QPainter& painter, const std::string& row, int y) const {
    const CatalogueImage* letters = catalogue_ ? catalogue_->find("Letter") : nullptr;
    if (!letters) return;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const auto pattern = letterPattern(row[i]);
        // A character without a picture still takes up its column, so the letters after it keep
        // their places: the one at index 2 is drawn at x = 17 + 28 = 45.
        if (!pattern) continue;
        const QRect source = letters->frameRect(*pattern);
        if (source.isEmpty()) continue;
        painter.drawImage(QPoint(kFirstColumnX + kColumnStep * int(i), y), letters->sheet, source);
    }
}

}  // namespace quillbox
