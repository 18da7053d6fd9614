#include "pos/shell/common/frmLov.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

#include "platform/runtime/Conversions.h"
#include "platform/ui/GridHeadings.h"
#include "pos/shell/common/FilterRow.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"

namespace {

const int kWidth = 780;
const int kHeight = 520;
const int kPanelWidth = 120;  // 1800 twips
const int kBar = 24;

// The window's picture: a plain face in the dialog colour with a dark frame
// (the frame's colour is the outline colour, so the frame is cut away).
// Drawn once for every list the process opens.
const QImage& Face() {
    static const QImage face = [] {
        QImage f(kWidth, kHeight, QImage::Format_RGB32);
        f.fill(QColor(0xEC, 0xEC, 0xEC));
        const QRgb frame = qRgb(0x30, 0x30, 0x60);
        for (int x = 0; x < kWidth; ++x) {
            f.setPixel(x, 0, frame);
            f.setPixel(x, kHeight - 1, frame);
        }
        for (int y = 0; y < kHeight; ++y) {
            f.setPixel(0, y, frame);
            f.setPixel(kWidth - 1, y, frame);
        }
        return f;
    }();
    return face;
}

}  // namespace

frmLov::frmLov(QWidget* parent) : SkinnedDialog(parent) {
    setObjectName("frmLov");
    setModal(true);
    ApplySkin(Face());
    bar->setStyleSheet("QLabel { color: white; background: #000080; font-weight: bold; padding-left: 8px; }");
    bar->setGeometry(1, 1, kWidth - 2, kBar);
    SetCaption("Daftar Pilihan ...");

    const int inner = kWidth - kPanelWidth - 1;
    lblInfo = ui::Label(picMainSkin,
                        "Pilih salah satu baris item dibawah ini menggunakan tombol panah kemudian tekan tombol ENTER "
                        "atau tekan tombol F12",
                        QRect(12, kBar + 6, inner - 24, 122), "lblInfo");
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    sbStatus = new QStatusBar(picMainSkin);
    sbStatus->setObjectName("sbStatus");
    sbStatus->setSizeGripEnabled(false);
    sbStatus->setGeometry(1, kHeight - 23, kWidth - 2, 22);

    // The grid: left 50 twips, below the label, beside the panel, above the status bar.
    const int top = lblInfo->geometry().bottom() + 8;
    grdList = new ui::FilterGrid(picMainSkin);
    grdList->setObjectName("grdList");
    grdList->setGeometry(4, top, inner - 10, sbStatus->y() - top - 6);

    picPanel = new QWidget(picMainSkin);
    picPanel->setObjectName("picPanel");
    picPanel->setAutoFillBackground(true);
    picPanel->setStyleSheet("QWidget#picPanel { background: #8080FF; }");
    picPanel->setGeometry(kWidth - kPanelWidth - 1, kBar + 1, kPanelWidth, sbStatus->y() - kBar - 1);
    cmdPilih = ui::Button(picPanel, "cmdPilih", "&Pilih      -  [F12]", QRect(8, 12, kPanelWidth - 16, 30),
                          [this] { Choose(); });
    cmdBatal =
        ui::Button(picPanel, "cmdBatal", "Batal    -  [ESC]", QRect(8, 50, kPanelWidth - 16, 30), [this] { Cancel(); });
    cmdRefresh = ui::Button(picPanel, "cmdRefresh", "&Refresh -  [F5]", QRect(8, 88, kPanelWidth - 16, 30),
                            [this] { Refresh(); });
    cmdPilih->setToolTip("Anda memilih item baris ini");
    cmdBatal->setToolTip("Tidak jadi pilih item");
    cmdRefresh->setToolTip("Muat ulang data item");

    model_ = new RecordsetModel(this);
    grdList->SetModel(model_);
    connect(grdList, &ui::FilterGrid::FilterChanged, this, &frmLov::ApplyFilter);
    grdList->grid->installEventFilter(this);
    connect(grdList->grid, &QTableView::doubleClicked, this, [this] { Choose(); });

    keys_ = ui::KeyMap{{Qt::Key_F5, [this] { Refresh(); }},
                       {Qt::Key_Escape, [this] { Cancel(); }},
                       {Qt::Key_Return, [this] { Choose(); }},
                       {Qt::Key_Enter, [this] { Choose(); }},
                       {Qt::Key_F12, [this] { Choose(); }}};

    // Load: the instructions.
    lblInfo->setText(
        QString::fromUtf8("Gunakan tombol tanda panah ke atas/bawah untuk memilih.\n\n"
                          "Ketikan kata awal di baris filter untuk mencari item yang dikehendaki.\n\n"
                          "[F12]/[ENTER] - Pilih baris dalam daftar.\n"
                          "[ESC] - Membatalkan pilihan.\n"
                          "[F5]  - Memuat ulang data dalam daftar."));
}

void frmLov::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
    bar->setText(QString::fromStdString(caption));
}

void frmLov::Open(const std::string& source) {
    model_->Open(source, gAdoConnection, false);
    grdList->SetModel(model_);
    for (QLineEdit* box : grdList->filters) box->installEventFilter(this);
}

int frmLov::CharWidth() const { return QFontMetrics(grdList->grid->font()).horizontalAdvance(QChar('M')); }

// The cell's own margins are added, so that a value of that many letters is
// not cut, and the column is never narrower than its heading; a size of 0
// hides the column's text altogether (width 0). No column takes more than
// half the grid (a long text, or an empty one sized by its field's 255), so
// that the columns beside it stay in view.
void frmLov::SetColumnChars(int column, long size) {
    const int margins = 8;
    const long chars = std::min<long>(size, grdList->width() / 2 / CharWidth());
    ui::SizeColumn(grdList->grid->horizontalHeader(), column,
                   size > 0 ? static_cast<int>(chars) * CharWidth() + margins : 0);
}

void frmLov::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    if (model_->RecordCount() > 0) {
        grdList->SetCurrentRow(0);
        grdList->grid->setFocus();
    }
}

// The window sees its keys before its controls (the grid and the filter boxes).
bool frmLov::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && keys_.Handle(static_cast<QKeyEvent*>(event))) return true;
    return SkinnedDialog::eventFilter(watched, event);
}

void frmLov::keyPressEvent(QKeyEvent* event) {
    if (!keys_.Handle(event)) SkinnedDialog::keyPressEvent(event);
}

void frmLov::closeEvent(QCloseEvent* event) {
    Results.reset();  // the close box cancels
    SkinnedDialog::closeEvent(event);
}

void frmLov::TakeRow(bool asText) {
    auto results = std::make_shared<LovResults>();
    const int row = grdList->CurrentRow();
    if (row >= 0) {
        for (long c = 0; c < model_->ColumnCount(); ++c) {
            const rt::Variant v = model_->Value(row, static_cast<int>(c));
            const rt::Variant value =
                asText ? rt::Variant((v.isNull() || v.isEmpty()) ? std::string() : rt::CStr(v)) : v;
            // A name that comes twice is kept by position only.
            const std::string name = model_->ColumnName(c);
            results->Add(value, results->Exists(name) ? std::string() : name);
        }
    }
    Results = results;
}

void frmLov::Choose() {
    try {
        TakeRow(false);
        done(QDialog::Accepted);  // hides the window and ends the modal display; the caller reads Results
    } catch (...) {
        modError::ShowError();  // the window stays open
    }
}

void frmLov::ResultsFromRecord() { TakeRow(true); }

void frmLov::Cancel() {
    try {
        Results.reset();
        done(QDialog::Rejected);
    } catch (const rt::Error& e) {
        modError::LogErrObject(e, e.Description, objectName().toStdString(), rt::Variant());
    }
}

void frmLov::Refresh() {
    try {
        // Back to the row that was current afterwards: the first row with the same values.
        const std::vector<rt::Variant> remembered = model_->RowValues(grdList->CurrentRow());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            model_->Requery();  // the filter stays
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        const int row = model_->FindRow(remembered);
        if (row >= 0) grdList->SetCurrentRow(row);
        SizeColumns();
    } catch (const std::exception&) {
        // a refresh that fails leaves the list as it was
    }
}

// Each column as wide as its value in the current row (0 for an empty value).
void frmLov::SizeColumns() {
    const int row = grdList->CurrentRow();
    if (model_->RecordCount() == 0 || row < 0) return;
    for (long c = 0; c < model_->ColumnCount(); ++c)
        SetColumnChars(static_cast<int>(c), model_->ActualSize(row, static_cast<int>(c)));
}

void frmLov::ApplyFilter() {
    const int column = grdList->grid->currentIndex().isValid() ? grdList->grid->currentIndex().column() : 0;
    std::vector<std::string> names;
    for (long c = 0; c < model_->ColumnCount(); ++c) names.push_back(model_->ColumnName(c));
    try {
        model_->SetFilter(FilterRow::BuildFilter(names, grdList->FilterTexts()));
    } catch (const std::exception&) {
        return;  // criteria that cannot be read leave the previous filter in force
    }
    if (model_->RecordCount() > 0) grdList->grid->setCurrentIndex(model_->index(0, column));
}
